/*
 * Parses the veltrix-cli command line with CLI11 and calls one handler per command. kCommands is
 * the one table of commands: each row gives the name, help, optional positional argument, accepted
 * option groups and handler. Run builds a subcommand from each row, binding every option to one
 * shared CliOptions. Before CLI11 parses, two passes over the raw words run: CheckCommandWord
 * answers --version and suggests a name for an unknown command, and RefuseForeignOptions names the
 * commands that take an option the chosen command lacks. After parsing, the subcommand's callback
 * records its name and Run dispatches on it.
 */
#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <ostream>

#include "base/Version.h"
#include "cli/CliContext.h"
#include "cli/CommandWords.h"
#include "platform/Terminal.h"

namespace veltrix::cli {
namespace {

using Handler = int (*)(CliContext&);

// Groups of options; each command takes the groups it uses and shows only
// those in its --help.
enum OptionGroup : unsigned {
  // Each group is its own bit, so a command's options field is an OR of groups and AddOptions
  // tests each bit on its own.
  SelectionOptions = 1u << 0,  // --types, --indexing, --select, --output, --exclude
  TitleOptions = 1u << 1,      // --titles, --clean-titles, --folder-pages
  SettingOptions = 1u << 2,    // --settings, --set
  LinkOptions = 1u << 3,       // --links, --link-style
  CaptionOption = 1u << 4,     // --caption
  YesOption = 1u << 5,         // --yes
  QuietOption = 1u << 6,       // --quiet
  OutputFileOption = 1u << 7,  // -o (required)
  PageOptions = 1u << 8,       // --style, --chm
  SyncOption = 1u << 9,        // --no-sync
};

// One row of kCommands. options holds OptionGroup bits, and handler is called with the CliContext
// once this command was parsed.
struct CommandEntry {
  const char* name;
  const char* description;
  const char* argumentName;  // nullptr: the command takes no argument
  const char* argumentHelp;
  unsigned options;
  Handler handler;
};

// The groups that describe a project, shared by create, generate and check.
constexpr unsigned kProjectOptions = SelectionOptions | TitleOptions | SettingOptions;

constexpr std::array<CommandEntry, 6> kCommands{{
    {"scan", "print the scanned files, one per line (state code + relative path), in scan order",
     "FOLDER", "the folder to scan", SelectionOptions | QuietOption, RunScan},
    {"create", "open FOLDER, create the indexing project, save it as project file F", "FOLDER",
     "the folder to index", kProjectOptions | QuietOption | OutputFileOption, RunCreate},
    {"generate", "SOURCE a folder (open, create, start indexing) or a .vtx (load, start indexing)",
     "SOURCE", "a folder or a .vtx project file",
     kProjectOptions | LinkOptions | PageOptions | CaptionOption | YesOption | QuietOption |
         SyncOption,
     RunGenerate},
    {"check",
     "report what generate SOURCE would change, writing nothing: exit 0 when up to date, 1 when "
     "not",
     "SOURCE", "a folder or a .vtx project file",
     kProjectOptions | LinkOptions | PageOptions | CaptionOption | YesOption | QuietOption,
     RunCheck},
    {"clear-links", "remove earlier navigation blocks below FOLDER; print how many pages changed",
     "FOLDER", "the folder whose pages are cleared", QuietOption | SyncOption, RunClearLinks},
    {"settings", "list every key --set accepts, with the value in force and its default", nullptr,
     nullptr, SettingOptions | TitleOptions | LinkOptions | PageOptions | QuietOption, RunSettings},
}};

// Built at compile time so CheckCommandWord can hand the names to UnknownWordMessage as
// string_views.
constexpr std::array<std::string_view, kCommands.size()> CommandNames() {
  std::array<std::string_view, kCommands.size()> names{};
  for (std::size_t i = 0; i < kCommands.size(); ++i) names[i] = kCommands[i].name;
  return names;
}

// Becomes the footer of every command that takes SelectionOptions.
constexpr std::string_view kIndexingHelp =
    "--indexing chooses which scanned files are indexed:\n"
    "  selected  only the files named by --select\n"
    "  folder    every file of the chosen types directly in the folder, none in subfolders\n"
    "  no-files  every file of the chosen types except those in \"*_files\" folders\n"
    "  all       every file of the chosen types (default)\n";

// Binds each option of the groups in groups to a field of the one shared options struct. With
// exactly one subcommand required, only the command actually parsed fills those fields.
void AddOptions(CLI::App& sub, unsigned groups, CliOptions& options) {
  if (groups & SelectionOptions) {
    sub.add_option("--types", options.types,
                   "html,images,media,text,others,all or a mask list \"*.x;*.y;\" (default html)")
        ->type_name("LIST");
    sub.add_option("--indexing", options.indexing, "selected|folder|no-files|all (default all)")
        ->type_name("TYPE");
    // allow_extra_args(false) makes each --select take a single path, so the next word is not
    // swallowed as a second one; the option is repeated for more paths.
    sub.add_option("--select", options.select, "tick a file after classification (repeatable)")
        ->type_name("PATH")
        ->allow_extra_args(false);
    sub.add_option("--output", options.output,
                   "single|frameset|hhc|hhc+page or 1-4 (default single, or the project's)")
        ->type_name("KIND");
    sub.add_option("--exclude", options.exclude,
                   "leave out files and folders matching GLOB, as if absent (repeatable; "
                   "replaces index.ini's Exclude)")
        ->type_name("GLOB")
        ->allow_extra_args(false);
  }
  if (groups & TitleOptions) {
    sub.add_option("--titles", options.titles,
                   "name|title|heading (default: index.ini's, else name)")
        ->type_name("FROM");
    sub.add_flag("--clean-titles", options.cleanTitles,
                 "titles as plain text: no markup or link marks, shared prefix or suffix "
                 "removed, equal titles told apart");
    sub.add_flag("--folder-pages", options.folderPages,
                 "a folder holding index.html, index.htm or a page named like it links to that "
                 "page, which is not listed again inside it (FolderPages)");
  }
  if (groups & SettingOptions) {
    sub.add_option("--settings", options.settingsFile,
                   "an index.ini to read instead of the program's own")
        ->type_name("FILE");
    sub.add_option("--set", options.set,
                   "applied last (repeatable; 'veltrix-cli settings' lists the keys)")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
  }
  if (groups & LinkOptions) {
    sub.add_option("--links", options.links,
                   "top,bottom or none: Previous/Contents/Next links on every page")
        ->type_name("WHERE");
    sub.add_option("--link-style", options.linkStyle, "text|buttons (default text)")
        ->type_name("STYLE");
  }
  if (groups & PageOptions) {
    sub.add_option("--style", options.style,
                   "classic|modern: the classic index page or the HTML5 tree page "
                   "(IndexStyle; default classic)")
        ->type_name("STYLE");
    sub.add_flag("--chm", options.chm,
                 "with an HHC output also write its .hhp and .hhk and compile the CHM with "
                 "chmcmd (Chm)");
  }
  if (groups & CaptionOption) {
    sub.add_option("--caption", options.caption,
                   "root caption (default: the language's \"Table of Contents\")");
  }
  // An option exists on a command only when its group bit is set; RefuseForeignOptions depends on
  // this to tell which commands accept an option.
  if (groups & YesOption) sub.add_flag("--yes", options.yes, "answer Yes to every question");
  if (groups & QuietOption) sub.add_flag("--quiet", options.quiet, "no progress; failures only");
  if (groups & SyncOption) {
    sub.add_flag("--no-sync", options.noSync,
                 "do not wait for the disk before reporting success (SyncWrites=0)");
  }
  // Required, so create without -o fails in parsing with exit 2.
  if (groups & OutputFileOption) {
    sub.add_option("-o", options.outputFile, "the project file to write")
        ->type_name("F")
        ->required();
  }
  if (groups & SelectionOptions) sub.footer(std::string(kIndexingHelp));
}

// Returns ExitUsage (2) so callers can return its result directly.
int Usage(std::ostream& err, const std::string& message) {
  err << "veltrix-cli: " << message << '\n' << "Run 'veltrix-cli --help' for usage.\n";
  return ExitUsage;
}

// Looks at the words before the command: --version answers at once, and a
// command word that is not one of ours gets its closest name. Returns the
// exit code to stop with, or -1 to go on.
int CheckCommandWord(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // --version is answered only when it comes before the command word, because the loop stops at
    // the first word that is not an option.
    if (word == "--version") {
      out << "veltrix-cli " << ProgramVersion() << '\n';
      return ExitDone;
    }
    // --program-folder takes a value, so the next word is skipped; otherwise a folder path would
    // be read as the command word.
    if (word == "--program-folder") {
      ++i;
      continue;
    }
    if (word.empty() || word[0] == '-') continue;
    static constexpr auto kNames = CommandNames();
    for (std::string_view name : kNames) {
      if (word == name) return -1;
    }
    // The first word that is not an option decides. "genrate" is one edit from "generate" and gets
    // a "did you mean"; "xyz" is at least 4 edits from every name and gets none.
    return Usage(err, UnknownWordMessage("command", word, kNames));
  }
  // No command word at all: CLI11 reports the missing subcommand through require_subcommand.
  return -1;
}

// "--yes is taken only by generate": the option and the commands that
// take it, nothing else of the command line.
std::string RefusedOptionMessage(std::string_view option,
                                 const std::vector<std::string_view>& takers) {
  // Takers {generate, check} give "--yes is taken only by generate and check"; three give "a, b
  // and c".
  std::string message = std::string(option) + " is taken only by ";
  for (std::size_t i = 0; i < takers.size(); ++i) {
    if (i > 0) message += i + 1 == takers.size() ? " and " : ", ";
    message += takers[i];
  }
  return message;
}

// The option a word names: "--set" of "--set=K=V", "-o" of "-oFILE".
std::string OptionName(std::string_view word) {
  // A long option is cut at '='; a short one keeps its first two characters, so "-oout.vtx" gives
  // "-o".
  if (word.starts_with("--")) return std::string(word.substr(0, word.find('=')));
  return std::string(word.substr(0, 2));
}

// The command `name` of `app`, or nullptr.
const CLI::App* Command(const CLI::App& app, std::string_view name) {
  // Exact match on the subcommand's name.
  const auto found =
      app.get_subcommands([name](const CLI::App* command) { return command->get_name() == name; });
  return found.empty() ? nullptr : found.front();
}

// Looks at the words after the command for an option that another command
// of `app` takes but this one does not, and refuses the first with the
// commands that take it. Returns the exit code to stop with, or -1 to go on
// (options no command knows are left to the parser's own message).
int RefuseForeignOptions(const CLI::App& app, const std::vector<std::string>& args,
                         std::ostream& err) {
  const CLI::App* command = nullptr;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Until the command word appears, words are skipped as in CheckCommandWord, so the word found
    // here is the one CheckCommandWord already accepted.
    if (command == nullptr) {
      if (word == "--program-folder") {
        ++i;
      } else if (!word.empty() && word[0] != '-') {
        command = Command(app, word);
        if (command == nullptr) return -1;
      }
      continue;
    }
    // Words after "--" are positional, so option-like arguments there are never refused.
    if (word == "--") return -1;  // what follows are arguments
    // Positionals, values and a lone "-" are not options and are passed over.
    if (word.size() < 2 || word[0] != '-') continue;
    const std::string name = OptionName(word);
    if (const CLI::Option* option = command->get_option_no_throw(name)) {
      // A known option that takes a value and was given without an attached value consumes the
      // next word, so in "--titles name" the word name is not examined.
      if (option->get_type_size() != 0 && word == name) ++i;  // its value
      continue;
    }
    // Collects, in table order, every command whose subcommand knows this option. When none does,
    // -1 leaves the word to CLI11 for its own unknown-option error.
    std::vector<std::string_view> takers;
    for (const CommandEntry& entry : kCommands) {
      const CLI::App* other = Command(app, entry.name);
      if (other != nullptr && other->get_option_no_throw(name) != nullptr) {
        takers.emplace_back(entry.name);
      }
    }
    if (!takers.empty()) return Usage(err, RefusedOptionMessage(name, takers));
  }
  return -1;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return Run(args, out, err,
             Terminals{.Stdin = StandardInputIsTerminal(), .Stderr = StandardErrorIsTerminal()});
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        Terminals terminals) {
  // A non-negative code ends the run before any parser is built.
  if (const int code = CheckCommandWord(args, out, err); code >= 0) return code;

  CliOptions options;
  CLI::App app{"veltrix-cli: turn a folder of web files into a table of contents", "veltrix-cli"};
  app.add_option("--program-folder", options.programFolder,
                 "folder holding Images/, Languages/ and index.ini (default: the program's)")
      ->type_name("DIR");
  // Registered only so --help lists it; the bool is never read.
  bool versionAsked = false;  // answered before parsing; listed for --help
  app.add_flag("--version", versionAsked, "print the version");
  // Exactly one command is required. With fallthrough off, options after the command word are
  // matched only against that command, which is why RefuseForeignOptions gives the clearer message
  // first.
  app.require_subcommand(1);
  app.fallthrough(false);
  app.footer("Run 'veltrix-cli COMMAND --help' for a command's options.");

  for (const CommandEntry& entry : kCommands) {
    CLI::App* sub = app.add_subcommand(entry.name, entry.description);
    AddOptions(*sub, entry.options, options);
    // Commands with an argument name get a required positional stored in options.argument; the
    // empty type name keeps a type out of the help line.
    if (entry.argumentName != nullptr) {
      sub->add_option(entry.argumentName, options.argument, entry.argumentHelp)
          ->type_name("")
          ->required();
    }
    // CLI11 runs the callback only for the parsed subcommand, so options.command ends up naming
    // exactly that one.
    sub->callback([&options, name = entry.name] { options.command = name; });
  }

  // Runs after every subcommand exists, because it asks them which options they take.
  if (const int code = RefuseForeignOptions(app, args, err); code >= 0) return code;

  // CLI11 wants argv in reverse order.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();  // the help of the command given, or the overview
    return ExitDone;
  } catch (const CLI::ParseError& error) {
    // Parse errors, such as a missing -o or argument, become exit 2 with CLI11's message.
    return Usage(err, error.what());
  }

  // Built only after parsing, since --yes and --quiet come from it.
  CliUi ui(err, options.yes, options.quiet, terminals.Stdin, terminals.Stderr);
  CliContext context{options, out, err, ui};
  for (const CommandEntry& entry : kCommands) {
    if (options.command == entry.name) return entry.handler(context);
  }
  return ExitUsage;
}

}  // namespace veltrix::cli
