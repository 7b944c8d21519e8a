#include "cli/Cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <ostream>

#include "cli/CliContext.h"

namespace veltrix::cli {
namespace {

using Handler = int (*)(CliContext&);

struct CommandEntry {
  const char* name;
  const char* description;
  const char* argumentName;
  bool takesOutputFile;
  Handler handler;
};

constexpr std::array<CommandEntry, 4> kCommands{{
    {"scan", "print ScannedFiles, one element per line, in scan order", "FOLDER", false, RunScan},
    {"create", "open FOLDER, create the indexing project, save it as project file F", "FOLDER",
     true, RunCreate},
    {"generate", "SOURCE a folder (open, create, start indexing) or a .vtx (load, start indexing)",
     "SOURCE", false, RunGenerate},
    {"clear-links", "remove earlier navigation blocks below FOLDER; print how many pages changed",
     "FOLDER", false, RunClearLinks},
}};

void AddCommonOptions(CLI::App& app, CliOptions& options) {
  app.add_option("--types", options.types,
                 "html,images,media,text,others,all or a mask list \"*.x;*.y;\" (default html)");
  app.add_option("--indexing", options.indexing, "selected|folder|no-files|all (default all)");
  app.add_option("--select", options.select, "tick a file after classification (repeatable)")
      ->allow_extra_args(false);
  app.add_option("--output", options.output,
                 "single|frameset|hhc|hhc+page or 1-4 (default single, or the project's)");
  app.add_option("--titles", options.titles, "name|title|heading");
  app.add_option("--settings", options.settingsFile, "an index.ini to read settings from");
  app.add_option("--set", options.set, "KEY=VALUE, an index.ini key or a file name setting")
      ->allow_extra_args(false);
  app.add_option("--caption", options.caption, "root caption");
  app.add_flag("--yes", options.yes, "answer Yes to every question");
  app.add_flag("--quiet", options.quiet, "show errors only");
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Run(args, out, err, ::isatty(STDIN_FILENO) != 0, ::isatty(STDERR_FILENO) != 0);
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        bool stdinIsTerminal, bool stderrIsTerminal) {
  CliOptions options;
  CLI::App app{"veltrix-cli: turn a folder of web files into a table of contents", "veltrix-cli"};
  app.add_option("--program-folder", options.programFolder,
                 "folder holding Images/, Languages/ and index.ini (default: the program's)");
  app.require_subcommand(1);
  app.fallthrough(false);

  for (const CommandEntry& entry : kCommands) {
    CLI::App* sub = app.add_subcommand(entry.name, entry.description);
    AddCommonOptions(*sub, options);
    if (entry.takesOutputFile)
      sub->add_option("-o", options.outputFile, "project file to write")->required();
    sub->add_option(entry.argumentName, options.argument, entry.argumentName)->required();
    sub->callback([&options, name = entry.name] { options.command = name; });
  }

  // CLI11 wants argv in reverse order.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return ExitDone;
  } catch (const CLI::ParseError& error) {
    err << "veltrix-cli: " << error.what() << '\n' << "Run 'veltrix-cli --help' for usage.\n";
    return ExitUsage;
  }

  CliUi ui(err, options.yes, options.quiet, stdinIsTerminal, stderrIsTerminal);
  CliContext context{options, out, err, ui};
  for (const CommandEntry& entry : kCommands) {
    if (options.command == entry.name) return entry.handler(context);
  }
  return ExitUsage;
}

}  // namespace veltrix::cli
