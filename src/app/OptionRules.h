#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"

// The rules of the "Select File Types To Index", "Select Indexing Type" and
// "Output" groups, shared by the window and the command line. With a folder
// open each change recodes ScannedFiles in memory, refills the file list for
// CurrentFolder and updates the commands; before one, it only sets the
// options.
namespace veltrix {

// Sets the six type boxes at once: "All Types Files" wins over the five
// group boxes (they are cleared and TypeFilter is "*.*", the Filter button
// enabled); otherwise TypeFilter is the masks of the checked group boxes in
// box order (possibly empty) and the Filter button is disabled.
void SetTypeBoxes(AppState& state, TypeBoxes boxes);

// A click on the HTML, Images, Media, Text or Others box leaving it
// `checked`; a checked box clears "All Types Files".
void ApplyTypeBoxes(AppState& state, TypeBox box, bool checked);

// A click on "All Types Files" leaving it `checked`: checked gives "*.*"
// with the five boxes cleared; cleared gives HTML alone.
void ApplyAllTypes(AppState& state, bool checked);

// An output radio button. Either HHC kind forces HTML alone and disables
// the other five boxes and the Filter button; the single page and the
// frameset enable them again. The processing indicator follows.
void ApplyOutputKind(AppState& state, OutputKind kind);

// An indexing-type radio button.
void ApplyIndexingType(AppState& state, IndexingType indexing);

// Leaves the files the next run writes (for the settings' output names and
// the chosen output kind) out of an automatic selection: see
// LeaveOutOwnOutput in project/Classification.h.
void LeaveOutOwnOutput(AppState& state);

// Enter on a radio button: chooses and applies it unless it is already the
// chosen one, which does nothing.
void EnterOutputRadio(AppState& state, OutputKind kind);
void EnterIndexingRadio(AppState& state, IndexingType indexing);

// Enter on a type check box: flips it and applies it as a click would.
void EnterTypeBox(AppState& state, TypeBox box);

// The Filter's result as TypeFilter: `masks` each followed by ";" ("*.*"
// when there are none), "All Types Files" checked and the five boxes cleared.
void ApplyMaskFilter(AppState& state, const std::vector<std::string>& masks);

// The rows of "Choose File Types": one per distinct lower-cased extension in
// ScannedFiles, in order of first appearance, "*" + extension with the
// shell's type name of the first file that has it.
std::vector<FileTypeRow> ChooseTypeRows(AppState& state);

// The Filter button: "Folder is not selected" (error) without scanned
// files; otherwise the dialog, and on OK ApplyMaskFilter with its result.
void ApplyChosenTypes(AppState& state);

enum class TickOutcome { Ticked, AlreadyTicked, NotEligible, NotFound };

// Ticks the scanned file `relativePath` ("0" becomes "1"). The caller marks
// the folder tree and updates the commands once after a batch.
TickOutcome TickScannedFile(Project& project, std::string_view relativePath);

}  // namespace veltrix
