#include "generate/StartIndexing.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "generate/Frameset.h"
#include "generate/IndexDocuments.h"
#include "generate/Masks.h"
#include "generate/OutputFolder.h"
#include "generate/PageRebuild.h"
#include "generate/Pictures.h"
#include "platform/Files.h"
#include "platform/FolderCursor.h"
#include "platform/OutputFiles.h"

namespace veltrix {

std::string WithoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace {

// An entry taken out of the lists for one run, put back at its place however
// the run ends.
class SetAsideEntry {
 public:
  SetAsideEntry(EntryLists& lists, std::size_t index) : lists_(lists), index_(index) {
    title_ = std::move(lists.EntryTitles[index]);
    path_ = std::move(lists.EntryPaths[index]);
    image_ = std::move(lists.EntryImages[index]);
    lists.EntryTitles.erase(lists.EntryTitles.begin() + static_cast<std::ptrdiff_t>(index));
    lists.EntryPaths.erase(lists.EntryPaths.begin() + static_cast<std::ptrdiff_t>(index));
    lists.EntryImages.erase(lists.EntryImages.begin() + static_cast<std::ptrdiff_t>(index));
  }
  ~SetAsideEntry() {
    const std::size_t at = std::min(index_, lists_.EntryTitles.size());
    lists_.EntryTitles.insert(lists_.EntryTitles.begin() + static_cast<std::ptrdiff_t>(at), title_);
    lists_.EntryPaths.insert(lists_.EntryPaths.begin() + static_cast<std::ptrdiff_t>(at), path_);
    lists_.EntryImages.insert(lists_.EntryImages.begin() + static_cast<std::ptrdiff_t>(at), image_);
  }
  SetAsideEntry(const SetAsideEntry&) = delete;
  SetAsideEntry& operator=(const SetAsideEntry&) = delete;

 private:
  EntryLists& lists_;
  std::size_t index_;
  std::string title_, path_, image_;
};

// The commands a generation disables and re-enables, and the Undo and Redo
// states it restores.
class GeneratingState {
 public:
  explicit GeneratingState(AppState& state) : state_(state) {
    CommandStates& c = state.commands;
    undoMenu_ = c.MenuEnabled(Command::Undo);
    undoToolbar_ = c.ToolbarEnabled(Command::Undo);
    redoMenu_ = c.MenuEnabled(Command::Redo);
    redoToolbar_ = c.ToolbarEnabled(Command::Redo);
    for (Command command : {Command::SelectFolder, Command::Options, Command::CreateIndexingProject,
                            Command::StartIndexing, Command::EditItem, Command::DeleteItem,
                            Command::TransformToSimpleList, Command::MoveUp, Command::MoveDown,
                            Command::MoveRight, Command::MoveLeft, Command::Undo, Command::Redo,
                            Command::OpenFile, Command::RenameFile, Command::DeleteFile}) {
      c.Enable(command, false);
    }
    c.Enable(Command::StopIndexing, true);
    state.Busy = true;
  }

  // After a stop that was not confirmed: Stop Indexing had swapped the two.
  void Resume() {
    state_.commands.Enable(Command::StartIndexing, false);
    state_.commands.Enable(Command::StopIndexing, true);
  }

  ~GeneratingState() {
    CommandStates& c = state_.commands;
    for (Command command : {Command::SelectFolder, Command::StartIndexing, Command::Options}) {
      c.Enable(command, true);
    }
    c.Enable(Command::StopIndexing, false);
    c.EnableMenu(Command::Undo, undoMenu_);
    c.EnableToolbar(Command::Undo, undoToolbar_);
    c.EnableMenu(Command::Redo, redoMenu_);
    c.EnableToolbar(Command::Redo, redoToolbar_);
    state_.ui->SetProgress(0, 0);
    state_.Busy = false;
  }
  GeneratingState(const GeneratingState&) = delete;
  GeneratingState& operator=(const GeneratingState&) = delete;

 private:
  AppState& state_;
  bool undoMenu_, undoToolbar_, redoMenu_, redoToolbar_;
};

// Checks and strips the three output names; false (after the error) when a
// name this kind needs is empty.
bool PrepareNames(AppState& state) {
  Settings& s = state.settings;
  const OutputKind kind = state.project.Output;
  struct Name {
    std::string& value;
    bool needed;
    int missingMessage;
  };
  for (const Name& name : {Name{s.IndexFileName, IsPageKind(kind), 61},
                           Name{s.FramesetFileName, kind == OutputKind::Frameset, 62},
                           Name{s.HhcFileName, IsHhcKind(kind), 63}}) {
    if (name.needed && name.value.empty()) {
      state.ui->ShowMessage(state.strings[name.missingMessage], MessageIcon::Error);
      return false;
    }
    name.value = WithoutExtension(name.value);
  }
  return true;
}

bool AskOverwrite(AppState& state, const std::string& shownName) {
  return state.ui->AskYesNo(InsertName(state.strings[58], shownName), MessageIcon::Warning);
}

// The overwrite questions; false when one was answered No.
bool ConfirmOverwrites(AppState& state) {
  const Settings& s = state.settings;
  const std::string& folder = state.project.ProjectFolder;
  const OutputKind kind = state.project.Output;
  if (IsPageKind(kind) && FileExists(folder + s.IndexFileName + ".html")) {
    if (!AskOverwrite(state, s.IndexFileName + ".html")) return false;
    DeleteFolderTree(folder + s.IndexFileName + "_files");
  }
  if (kind == OutputKind::Frameset) {
    const std::string indexPage = folder + s.FramesetFileName + "-index.html";
    if (FileExists(indexPage)) {
      if (!AskOverwrite(state, indexPage)) return false;
      DeleteFolderTree(folder + s.FramesetFileName + "-index_files");
    }
    if (FileExists(folder + s.FramesetFileName + ".html")) {
      if (!AskOverwrite(state, s.FramesetFileName + ".html")) return false;
      DeleteFolderTree(folder + s.FramesetFileName + "_files");
    }
  }
  if (IsHhcKind(kind) && FileExists(folder + s.HhcFileName + ".hhc")) {
    if (!AskOverwrite(state, s.HhcFileName + ".hhc")) return false;
  }
  return true;
}

void Save(AppState& state, const std::string& path, const std::string& bytes,
          StartIndexingResult& result) {
  if (WriteFileAtomically(path, bytes)) return;
  result.UnsavedFiles.push_back(path);
  state.ui->ShowMessage(state.strings[56], MessageIcon::None);
}

bool ConfirmStop(AppState& state) {
  const InterfaceStrings& t = state.strings;
  return state.ui->AskYesNo(t[64] + "\r\n" + t[65] + "\r\n" + t[66], MessageIcon::Warning);
}

}  // namespace

StartIndexingResult StartIndexing(AppState& state, const StartIndexingOptions& options) {
  StartIndexingResult result;
  if (state.Busy) return result;
  if (!PrepareNames(state)) return result;

  const Settings& s = state.settings;
  Project& project = state.project;
  const std::string& folder = project.ProjectFolder;
  const OutputKind kind = project.Output;
  result.Outcome = IndexingOutcome::Declined;
  if (!ConfirmOverwrites(state)) return result;

  const std::string pageName =
      kind == OutputKind::Frameset ? s.FramesetFileName + "-index.html" : s.IndexFileName + ".html";
  std::optional<SetAsideEntry> setAside;
  if (IsPageKind(kind) && (s.AddLinksTop || s.AddLinksBottom)) {
    const std::vector<std::string>& paths = project.Entries.EntryPaths;
    const auto found = std::find(paths.begin(), paths.end(), pageName);
    if (found != paths.end()) {
      setAside.emplace(project.Entries, static_cast<std::size_t>(found - paths.begin()));
    }
  }

  // Sizes found once: they give the progress totals and tell which entries
  // the walk leaves out (-1: missing). With no progress bar in sight only
  // the second matters, and one listing per folder answers it.
  const EntryLists& entries = project.Entries;
  state.ui->SetWaitCursor(true);
  RebuildRun run;
  run.IndexFileName = s.IndexFileName;
  run.Output = kind;
  run.HtmlBoxChecked = project.Types[TypeBox::Html];
  if (kind != OutputKind::Hhc) run.IndexPageRelativePath = pageName;
  std::vector<std::int64_t> sizes(entries.size(), -1);
  std::int64_t total = 1;
  std::size_t entryBytes = 0;
  bool someMissing = false;
  FolderCursor cursor(folder);
  const bool sizesShown = state.ui->ShowsProgress();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& path = entries.EntryPaths[i];
    sizes[i] = sizesShown ? cursor.FileSize(path) : (cursor.HoldsFile(path) ? 0 : -1);
    if (sizes[i] < 0) {
      someMissing = true;
      continue;
    }
    total += sizes[i];
    entryBytes += entries.EntryTitles[i].size() + entries.EntryPaths[i].size();
    if (PassesMask(entries.EntryPaths[i], PageMask)) run.PageList.push_back(entries.EntryPaths[i]);
  }
  if (someMissing && !state.ui->AskYesNo(state.strings[146], MessageIcon::Warning)) {
    state.ui->SetWaitCursor(false);
    return result;
  }

  std::int64_t remaining = total;
  const std::int64_t step = std::max<std::int64_t>(1, total / 100);
  state.ui->SetProgress(0, 100);
  state.GenerationStopRequested = false;
  std::optional<GeneratingState> generating(std::in_place, state);

  const std::string imagePrefix = kind == OutputKind::Frameset
                                      ? s.FramesetFileName + "-index_files/"
                                      : s.IndexFileName + "_files/";
  IndexDocuments documents(s, kind, project.RootCaption, imagePrefix);
  documents.Reserve(entries.size(), entryBytes);

  std::int64_t pagePosition = 0;
  // The lists are read by index and size each time: the events run after each
  // entry must not be able to pull them from under the walk.
  for (std::size_t i = 0; i < entries.size() && i < sizes.size(); ++i) {
    if (sizes[i] < 0) continue;
    remaining -= sizes[i];
    const std::string path = entries.EntryPaths[i];
    std::int64_t position = NotAPagePosition;
    if (PassesMask(path, PageMask)) position = pagePosition++;
    RebuildPage(state, run, path, position);
    if (i >= entries.size()) break;
    documents.AddEntry(entries.EntryTitles[i], path, entries.EntryImages[i]);

    state.ui->SetProgress(std::min<std::int64_t>(100, (total - remaining) / step), 100);
    state.ui->ProcessEvents();
    if (state.GenerationStopRequested) {
      if (ConfirmStop(state)) {
        generating.reset();
        state.ui->SetWaitCursor(false);
        result.Outcome = IndexingOutcome::Stopped;
        state.commands.Enable(Command::ViewOutputFile, FileExists(state.OutputFile));
        return result;
      }
      state.GenerationStopRequested = false;
      generating->Resume();
    }
  }

  documents.Finish();
  bool pageSaved = false;
  if (documents.HasPage()) {
    const std::string pagePath = folder + pageName;
    Save(state, pagePath, documents.Page(), result);
    pageSaved = result.UnsavedFiles.empty();
  }
  if (documents.HasHhc()) Save(state, folder + s.HhcFileName + ".hhc", documents.Hhc(), result);
  if (kind == OutputKind::Frameset) {
    Save(state, folder + s.FramesetFileName + ".html",
         BuildFramesetPage(s, project.RootCaption, documents.FirstEntryLink()), result);
  }

  if (kind != OutputKind::Hhc &&
      (s.UseImage || (!s.BgImage.empty() && FileExists(s.BgImage)) || s.AddGraphicalLinks)) {
    const std::string baseName =
        kind == OutputKind::Frameset ? s.FramesetFileName + "-index" : s.IndexFileName;
    CopyPictures(state, baseName, documents.NeededPictures());
  }

  // Only the index page this run wrote is rebuilt; the frameset's index page
  // carries no navigation links.
  if (IsPageKind(kind) && pageSaved) RebuildPage(state, run, pageName, IndexPagePosition);

  setAside.reset();
  generating.reset();
  state.ui->SetWaitCursor(false);

  if (IsPageKind(kind)) {
    state.OutputFile = folder + s.IndexFileName + ".html";
  } else if (kind == OutputKind::Frameset) {
    state.OutputFile = folder + s.FramesetFileName + ".html";
  } else {
    state.OutputFile.clear();
  }
  const bool outputExists = !state.OutputFile.empty() && FileExists(state.OutputFile);
  state.commands.Enable(Command::ViewOutputFile, outputExists);
  if (outputExists && s.AutoBrowse && options.MayOpenOutput) {
    state.ui->OpenOutput(state.OutputFile);
  }
  result.Outcome = IndexingOutcome::Done;
  result.CloseProgram = s.CloseProgram;
  return result;
}

}  // namespace veltrix
