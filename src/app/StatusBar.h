#pragma once

#include <string>

#include "app/AppState.h"

// The texts of the status bar's panels and the processing indicator.
namespace veltrix {

// Panel 0 as the captions leave it: "Opened Folder:" and "Folder is not
// selected" while no folder is open or RememberAddress is off, else
// "Opened Folder:" and ProjectFolder shortened by the status path rule.
std::string AddressStatusText(const AppState& state);

// Whether the processing picture shows: a page rebuild will run because
// iframes are removed, links retargeted, or navigation links added to an
// output that indexes pages (neither the frameset nor the plain HHC).
bool ProcessingIndicatorWanted(const Settings& settings, OutputKind output);

// Panel 2: six blanks, followed by "Processing" while the picture shows.
std::string ProcessingPanelText(bool shown, const InterfaceStrings& strings);

enum class ProcessingPanel { Keep, Write };

// Chooses the processing picture anew (ProcessingIndicatorShown); with
// ProcessingPanel::Write also writes panel 2 (start-up and the Options
// dialog do, a change of the output kind does not).
void UpdateProcessingIndicator(AppState& state, ProcessingPanel panel);

}  // namespace veltrix
