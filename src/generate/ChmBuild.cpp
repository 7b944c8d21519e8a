/*
 * Writes the HTML Help keyword index and project file into the project folder, then runs chmcmd
 * there to compile them into a CHM. Each stage stops the build when it fails: a failed write is
 * recorded in `problems`, while a missing compiler or failed compile is shown through `ui`. The
 * outcome lists only the files actually written, and its Chm is set only after a compile that
 * passes every check.
 */
#include "generate/ChmBuild.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/ProgramRun.h"

namespace veltrix {
namespace {

constexpr const char* kCompiler = "chmcmd";

// The path joins WrittenFiles only when the atomic replace reports no error.
bool SaveFile(const std::string& path, const std::string& bytes, ChmOutcome& outcome,
              WriteProblems& problems) {
  if (const std::error_code error = ReplaceFileAtomically(path, bytes)) {
    problems.AddFailure(path, FileAction::Write, error);
    return false;
  }
  outcome.WrittenFiles.push_back(path);
  return true;
}

// chmcmd prints its error lines as "Error: ..." and may still exit with 0.
bool ReportsError(const std::string& output) {
  // An "Error:" counts only at the start of a line, the first or after a newline, so "x\nError:
  // bad" is an error.
  return StartsWith(output, "Error:") || output.find("\nError:") != std::string::npos ||
         output.find("An unhandled exception") != std::string::npos;
}

// chmcmd's lines without its banner and blank lines.
std::string CompilerLines(const std::string& output) {
  std::string lines;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line.find("(c) 2010") == std::string::npos) lines += line + "\n";
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string ChmCompilerMissingText() {
  return "chmcmd, the HTML Help compiler, is not installed, so no CHM was compiled; install it "
         "with: apt-get install fp-utils";
}

ChmOutcome BuildChm(ChmJob job, Ui& ui, WriteProblems& problems) {
  ChmOutcome outcome;
  const std::string chmName = job.Project.CompiledFile;
  const std::string hhpPath = job.ProjectFolder + job.Hhp;
  // The `&&` means a failed index write skips the project file, and neither failure reaches the
  // compiler.
  const bool saved = SaveFile(job.ProjectFolder + job.Project.IndexFile,
                              BuildHelpIndex(std::move(job.Keywords)), outcome, problems) &&
                     SaveFile(hhpPath, BuildHelpProject(job.Project), outcome, problems);
  if (!saved) return outcome;

  const std::string compiler = FindProgram(kCompiler);
  if (compiler.empty()) {
    ui.ShowMessage(ChmCompilerMissingText(), MessageIcon::Error);
    return outcome;
  }
  ui.SetStatus(ChmStatusPanel, "Compiling " + chmName + " ...");
  const std::string chmPath = job.ProjectFolder + chmName;
  // "./" keeps a name that starts with "-" from being read as an option.
  const ProgramOutcome run =
      RunProgram(compiler, {"./" + job.Hhp}, job.ProjectFolder, [&ui] { ui.ProcessEvents(); });
  // Any one check fails the compile: an exit status of 0 with no CHM on disk, or with an "Error:"
  // line, still counts as failure.
  if (!run.Started || run.ExitCode != 0 || ReportsError(run.Output) || !FileExists(chmPath)) {
    ui.SetStatus(ChmStatusPanel, chmName + " was not compiled");
    std::string message = "chmcmd could not compile " + chmName;
    // The exit status is named only when the program started and returned other than 0.
    if (run.Started && run.ExitCode != 0)
      message += " (exit status " + std::to_string(run.ExitCode) + ")";
    const std::string lines = CompilerLines(run.Output);
    message += lines.empty() ? std::string(".") : ":\n" + lines;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    ui.ShowMessage(message, MessageIcon::Error);
    return outcome;
  }
  ui.SetStatus(ChmStatusPanel, "Compiled " + chmName);
  outcome.WrittenFiles.push_back(chmPath);
  outcome.Chm = chmPath;
  return outcome;
}

}  // namespace veltrix
