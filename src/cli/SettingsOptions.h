#pragma once

#include <iosfwd>

#include "app/AppState.h"
#include "cli/CliOptions.h"

namespace veltrix::cli {

// Applies the settings options to `state.settings`, after ResetSettings and
// with state.ProgramFolder set:
//  - the settings file: `--settings FILE`, else the program's own index.ini
//    (IndexIniPath) when it exists; read by the same rules as at start-up
//    (settings fields only: no address bar, window or priority);
//  - every `--set KEY=VALUE` in order, VALUE read by KEY's index.ini rule (so
//    a bad number keeps the value before). KEY is an index.ini key or one of
//    IndexFileName, FramesetFileName, HhcFileName, AddLinksRightTop,
//    AddLinksRight, in any case; Dir1 ... Dir10 are accepted and change
//    nothing here;
//  - `--links top,bottom|top|bottom|none` (AddLinksTop, AddLinksBottom) and
//    `--link-style text|buttons` (AddGraphicalLinks);
//  - `--style classic|modern` (IndexStyle) and `--chm` (Chm on).
// Returns ExitDone; ExitError when a settings file cannot be read; ExitUsage
// for an unknown key (the message names the closest key and the settings
// command), a --set without "=", or a bad --links, --link-style or --style. A message
// naming the problem has then been written to `err`.
int ApplySettingsOptions(veltrix::AppState& state, const veltrix::cli::CliOptions& options,
                         std::ostream& err);

// The root caption of the language in force: loads settings.Language's file
// for string 001 alone, so the output speaks the language while messages on
// stderr stay English. state.strings afterwards holds the English texts with
// that string 001.
void ApplyLanguageCaption(veltrix::AppState& state);

}  // namespace veltrix::cli
