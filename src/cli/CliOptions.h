#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltrix::cli {

// What the command line asked for, as given; commands interpret the values.
struct CliOptions {
  std::string programFolder;  // --program-folder; empty: the executable's folder
  std::string command;        // scan, create, generate, clear-links, settings
  std::string argument;       // FOLDER, or SOURCE for generate

  std::optional<std::string> types;         // --types
  std::optional<std::string> indexing;      // --indexing
  std::vector<std::string> select;          // --select, in order
  std::optional<std::string> output;        // --output
  std::optional<std::string> titles;        // --titles
  bool cleanTitles = false;                 // --clean-titles
  bool folderPages = false;                 // --folder-pages
  std::vector<std::string> exclude;         // --exclude GLOB, in order
  std::optional<std::string> settingsFile;  // --settings
  std::vector<std::string> set;             // --set KEY=VALUE, in order
  std::optional<std::string> caption;       // --caption
  std::optional<std::string> links;         // --links top,bottom | none
  std::optional<std::string> linkStyle;     // --link-style text | buttons
  std::optional<std::string> style;         // --style classic | modern
  bool chm = false;                         // --chm
  bool yes = false;
  bool quiet = false;
  bool noSync = false;                    // --no-sync
  std::optional<std::string> outputFile;  // -o (create only)
};

// Exit codes of veltrix-cli.
enum ExitCode : int { ExitDone = 0, ExitError = 1, ExitUsage = 2, ExitAnsweredNo = 3 };

}  // namespace veltrix::cli
