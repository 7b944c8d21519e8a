#pragma once

#include <iosfwd>

#include "app/AppState.h"
#include "cli/CliOptions.h"

namespace veltrix::cli {

// Applies the settings options to `state.settings`, after ResetSettings:
// first `--settings FILE`, an index.ini read by the same rules as at
// start-up (settings fields only: no address bar, window or priority), then
// every `--set KEY=VALUE` in order, VALUE read by KEY's index.ini rule (so a
// bad number keeps the value before). KEY is an index.ini key or one of
// IndexFileName, FramesetFileName, HhcFileName, AddLinksRightTop,
// AddLinksRight, in any case; Dir1 ... Dir10 are accepted and change
// nothing here.
// Returns ExitDone; ExitError when the settings file cannot be read;
// ExitUsage for an unknown key or a --set without "=". A message naming the
// problem has then been written to `err`.
int ApplySettingsOptions(veltrix::AppState& state, const veltrix::cli::CliOptions& options,
                         std::ostream& err);

}  // namespace veltrix::cli
