#include "generate/StartIndexing.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/Extension.h"
#include "base/Text.h"
#include "generate/ChmBuild.h"
#include "generate/FolderPages.h"
#include "generate/Frameset.h"
#include "generate/IndexDocuments.h"
#include "generate/Masks.h"
#include "generate/OutputFolder.h"
#include "generate/PageRebuild.h"
#include "generate/Pictures.h"
#include "generate/WriteReport.h"
#include "i18n/LanguageCodes.h"
#include "i18n/StringSlots.h"
#include "platform/DiskWaits.h"
#include "platform/Files.h"
#include "platform/FolderCursor.h"
#include "platform/FolderListing.h"
#include "platform/OutputFiles.h"
#include "platform/PageWriter.h"
#include "project/FolderScan.h"
#include "project/OutputNames.h"

namespace veltrix {

namespace {

// An entry taken out of the lists for one run, put back at its place however
// the run ends.
class SetAsideEntry {
 public:
  SetAsideEntry(EntryLists& lists, std::size_t index) : lists_(lists), index_(index) {
    title_ = lists.EntryTitles[index];
    path_ = lists.EntryPaths[index];
    image_ = lists.EntryImages[index];
    lists.EntryTitles.erase(index);
    lists.EntryPaths.erase(index);
    lists.EntryImages.erase(index);
  }
  ~SetAsideEntry() {
    const std::size_t at = std::min(index_, lists_.EntryTitles.size());
    lists_.EntryTitles.insert(at, title_);
    lists_.EntryPaths.insert(at, path_);
    lists_.EntryImages.insert(at, image_);
  }
  SetAsideEntry(const SetAsideEntry&) = delete;
  SetAsideEntry& operator=(const SetAsideEntry&) = delete;

 private:
  EntryLists& lists_;
  std::size_t index_;
  std::string title_, path_, image_;
};

// The generating state: Busy while it lasts (the command table derives the
// commands from it), the progress bar hidden at its end.
class GeneratingState {
 public:
  explicit GeneratingState(const IndexingRun& state) : state_(state) { state.Busy = true; }
  ~GeneratingState() {
    state_.ui->SetProgress(0, 0);
    state_.Busy = false;
  }
  GeneratingState(const GeneratingState&) = delete;
  GeneratingState& operator=(const GeneratingState&) = delete;

 private:
  const IndexingRun& state_;
};

bool AskOverwrite(const IndexingRun& state, const std::string& shownName) {
  return state.ui->AskYesNo(InsertName(state.strings[Slot::FileExistsOverwrite], shownName),
                            MessageIcon::Warning);
}

void Save(const IndexingRun& state, const std::string& path, const std::string& bytes,
          StartIndexingResult& result, WriteProblems& problems) {
  const std::error_code error = ReplaceFileAtomically(path, bytes, RunDurability(state.settings));
  if (!error) {
    result.WrittenFiles.push_back(path);
    return;
  }
  problems.AddFailure(path, FileAction::Write, error);
  result.UnsavedFiles.push_back(path);
  result.UnsavedReasons.push_back(error.message());
  state.ui->ShowMessage(state.strings[Slot::FileCannotBeSaved], MessageIcon::None);
}

bool ConfirmStop(const IndexingRun& state) {
  const InterfaceStrings& t = state.strings;
  return state.ui->AskYesNo(t[Slot::IndexingNotFinished] + "\r\n" + t[Slot::ConfirmExit] + "\r\n" +
                                t[Slot::UnsavedDataLost],
                            MessageIcon::Warning);
}

// What the planning step settles for one run and the later steps use.
struct RunPlan {
  explicit RunPlan(const IndexingRun& state) : names(state.settings, state.project.Output) {}
  OutputNames names;        // what the run writes, from the names PrepareOutputNames left
  std::string languageTag;  // the interface language, for the modern page
  RebuildRun rebuild;
  // Per entry: its weight in the progress (its file's size, or 1 when
  // progress counts entries), or -1 when the file is missing (left out).
  std::vector<std::int64_t> sizes;
  std::int64_t total = 1;  // progress total
  std::size_t entryBytes = 0;
  std::optional<SetAsideEntry> setAside;
  // With folder pages: the order the entries are walked in (FolderPageOrder);
  // empty when they are walked as listed.
  std::vector<WalkStep> order;
  // The earlier output's files folders the overwrite questions gave up,
  // deleted once every question has been answered: entries inside them
  // count as missing already.
  std::vector<std::string> replacedFilesFolders;
  // One writer for the run's pages: it sweeps each folder once and keeps
  // what could not be written for the report at the end.
  std::optional<PageWriter> writer;
  std::string chm;  // the CHM compiled, when there is one
};

// The modern page's context: the run's kind, caption, pictures and language.
ModernPageContext ModernContext(const IndexingRun& state, const RunPlan& plan) {
  return {plan.names.Kind, state.project.RootCaption, plan.names.ImagePrefix, plan.languageTag};
}

// The help project and CHM of an HHC run with Chm on: the entry files, and
// for the HHC with page the index page, which is then the default topic.
void BuildRunChm(const IndexingRun& state, RunPlan& plan, IndexDocuments& documents,
                 StartIndexingResult& result) {
  const OutputNames& names = plan.names;
  if (!state.settings.Chm || !documents.HasHhc()) return;
  ChmJob job;
  job.ProjectFolder = state.project.ProjectFolder;
  job.Hhp = names.Hhp;
  job.Project.CompiledFile = names.Chm;
  job.Project.ContentsFile = names.Hhc;
  job.Project.IndexFile = names.Hhk;
  job.Project.Title = state.project.RootCaption;
  job.Project.Language = InterfaceLanguageCode(state.settings, state.ProgramFolder);
  if (documents.HasPage()) {
    job.Project.Files.push_back(names.IndexPage);
    // The page's pictures are named in its style sheet, where chmcmd's own
    // scan of the pages does not look.
    std::vector<FolderEntry> pictures = ListFolder(job.ProjectFolder + names.FilesFolder);
    SortListing(pictures);
    for (const FolderEntry& picture : pictures) {
      if (!picture.IsFolder) job.Project.Files.push_back(names.FilesFolder + "\\" + picture.Name);
    }
  }
  const std::vector<std::string>& files = documents.HelpFiles();
  job.Project.Files.insert(job.Project.Files.end(), files.begin(), files.end());
  if (!job.Project.Files.empty()) job.Project.DefaultTopic = job.Project.Files.front();
  job.Keywords = std::move(documents.HelpKeywords());
  ChmOutcome chm = BuildChm(std::move(job), *state.ui, plan.writer->Problems());
  result.WrittenFiles.insert(result.WrittenFiles.end(), chm.WrittenFiles.begin(),
                             chm.WrittenFiles.end());
  plan.chm = std::move(chm.Chm);
}

// Plan and questions, after the overwrite questions: sets aside an index page
// listed among the entries, finds the entry files (progress weights and
// PageList) and asks whether to go on without the missing ones. False when
// that was answered No. Files that cannot be reached are recorded in the
// run's writer.
bool PlanRun(const IndexingRun& state, const StartIndexingOptions& options, RunPlan& plan) {
  const Settings& s = state.settings;
  Project& project = state.project;
  const OutputKind kind = project.Output;
  if (IsPageKind(kind) && (s.AddLinksTop || s.AddLinksBottom)) {
    const TextColumn& paths = project.Entries.EntryPaths;
    const auto found = std::find(paths.begin(), paths.end(), plan.names.IndexPage);
    if (found != paths.end()) {
      plan.setAside.emplace(project.Entries, static_cast<std::size_t>(found - paths.begin()));
    }
  }

  const EntryLists& entries = project.Entries;
  state.ui->SetWaitCursor(true);
  RebuildRun& run = plan.rebuild;
  run.IndexFileName = plan.names.PictureBase;
  run.IndexPageRelativePath = plan.names.IndexPage;
  run.Output = kind;
  run.HtmlBoxChecked = project.Types[TypeBox::Html];
  plan.sizes.assign(entries.size(), -1);
  bool someMissing = false;
  FolderCursor cursor(project.ProjectFolder);
  const bool bySize = options.FileCheck == EntryFileCheck::SizeEach;
  if (options.FileCheck == EntryFileCheck::FreshListings) project.Index.FileChecks.Forget();
  std::vector<std::size_t> pages;          // the entries that are pages, in order
  std::vector<std::string> doomedFolders;  // relative, ending in a backslash
  for (const std::string& folder : plan.replacedFilesFolders) {
    if (StartsWith(folder, project.ProjectFolder))
      doomedFolders.push_back(folder.substr(project.ProjectFolder.size()) + '\\');
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view path = entries.EntryPaths[i];
    if (std::any_of(doomedFolders.begin(), doomedFolders.end(),
                    [&path](const std::string& folder) { return StartsWith(path, folder); })) {
      someMissing = true;
      continue;
    }
    std::int64_t weight = 1;
    // A file the kept answers miss is looked at again, to tell a missing
    // file from one out of reach.
    if (bySize || !project.Index.FileChecks.Exists(project.ProjectFolder, path)) {
      std::error_code error;
      const std::int64_t size = cursor.FileSize(path, error);
      if (error) {
        plan.writer->Problems().AddFailure(NativePath(project.ProjectFolder, path),
                                           FileAction::Read, error);
        continue;
      }
      if (size < 0) {
        someMissing = true;
        continue;
      }
      if (bySize) weight = size;
    }
    plan.sizes[i] = weight;
    plan.total += weight;
    plan.entryBytes += entries.EntryTitles[i].size() + entries.EntryPaths[i].size();
    if (PassesMask(path, PageMask)) pages.push_back(i);
  }
  if (s.FolderPages) {
    // Navigation follows the order readers see: a folder's page where the folder is.
    plan.order = FolderPageOrder(entries, [&plan](std::size_t i) { return plan.sizes[i] >= 0; });
    pages.clear();
    for (const WalkStep& step : plan.order) {
      if (PassesMask(entries.EntryPaths[step.Entry], PageMask)) pages.push_back(step.Entry);
    }
  }
  // The page list shares the entry paths' bytes.
  run.PageList = entries.EntryPaths.shared_selection(pages);
  if (someMissing &&
      !state.ui->AskYesNo(state.strings[Slot::MissingFilesContinue], MessageIcon::Warning)) {
    state.ui->SetWaitCursor(false);
    return false;
  }
  return true;
}

// A dry run's page check: true when the rebuild would change the page.
bool PageWouldChange(const IndexingRun& state, const RunPlan& plan, const std::string& path,
                     std::int64_t position) {
  // Pages the rebuild leaves alone are not read at all.
  if (!RebuiltPageText(state.settings, state.project.ProjectFolder, plan.rebuild, path, position,
                       {})) {
    return false;
  }
  std::string text;
  if (!ReadWholeFile(NativePath(state.project.ProjectFolder, path), text)) return false;
  const std::optional<std::string> rebuilt = RebuiltPageText(
      state.settings, state.project.ProjectFolder, plan.rebuild, path, position, text);
  return rebuilt && *rebuilt != text;
}

// The walk: rebuilds each existing entry's page (a dry run only notes the
// pages that would change) and adds it to the documents, moving the progress
// bar and running pending events after each. False when the person confirmed
// a stop.
bool WalkEntries(const IndexingRun& state, RunPlan& plan, IndexDocuments& documents,
                 StartIndexingResult& result, bool dryRun) {
  const EntryLists& entries = state.project.Entries;
  std::int64_t remaining = plan.total;
  const std::int64_t step = std::max<std::int64_t>(1, plan.total / 100);
  std::int64_t pagePosition = 0;
  // The lists are read by index and size each time: the events run after each
  // entry must not be able to pull them from under the walk.
  const bool ordered = !plan.order.empty();
  const std::size_t steps = ordered ? plan.order.size() : entries.size();
  for (std::size_t walked = 0; walked < steps; ++walked) {
    const std::size_t i = ordered ? plan.order[walked].Entry : walked;
    if (i >= entries.size() || i >= plan.sizes.size()) break;
    if (plan.sizes[i] < 0) continue;
    remaining -= plan.sizes[i];
    const std::string path(entries.EntryPaths[i]);
    std::int64_t position = NotAPagePosition;
    if (PassesMask(path, PageMask)) position = pagePosition++;
    if (dryRun) {
      if (PageWouldChange(state, plan, path, position)) result.ChangedPages.push_back(path);
    } else if (RebuildPage(state.settings, state.project.ProjectFolder, plan.rebuild, *plan.writer,
                           path, position)) {
      ++result.RebuiltPages;
    }
    if (i >= entries.size()) break;
    if (ordered && plan.order[walked].FolderPage) {
      documents.AddFolderPage(entries.EntryTitles[i], path, entries.EntryImages[i]);
    } else {
      documents.AddEntry(entries.EntryTitles[i], path, entries.EntryImages[i]);
    }

    state.ui->SetProgress(std::min<std::int64_t>(100, (plan.total - remaining) / step), 100);
    state.ui->ProcessEvents();
    if (state.GenerationStopRequested) {
      if (ConfirmStop(state)) {
        result.RebuiltPages -= plan.writer->Commit();
        return false;
      }
      state.GenerationStopRequested = false;
    }
  }
  // The rebuilt pages wait in the writer: in place before the documents are
  // saved, and not counted when putting them in place failed.
  result.RebuiltPages -= plan.writer->Commit();
  return true;
}

// Saves the documents of a completed walk; true when the index page was
// written (the other files may still have failed: see UnsavedFiles).
bool SaveDocuments(const IndexingRun& state, RunPlan& plan, IndexDocuments& documents,
                   StartIndexingResult& result) {
  WriteProblems& problems = plan.writer->Problems();
  const OutputNames& names = plan.names;
  const std::string& folder = state.project.ProjectFolder;
  documents.Finish();
  bool pageSaved = false;
  if (documents.HasPage()) {
    Save(state, folder + names.IndexPage, documents.Page(), result, problems);
    pageSaved = result.UnsavedFiles.empty();
  }
  if (documents.HasHhc()) {
    Save(state, folder + names.Hhc, documents.Hhc(), result, problems);
  }
  if (!names.FramesetPage.empty()) {
    const std::string frameset =
        state.settings.IndexStyle == IndexPageStyle::Modern
            ? BuildModernFramesetPage(state.settings, names, ModernContext(state, plan),
                                      documents.FirstEntryLink())
            : BuildFramesetPage(state.settings, names, state.project.RootCaption,
                                documents.FirstEntryLink());
    Save(state, folder + names.FramesetPage, frameset, result, problems);
  }
  return pageSaved;
}

// A dry run's documents, as SaveDocuments and the index page's own rebuild
// would leave them.
void PreviewDocuments(const IndexingRun& state, const RunPlan& plan, IndexDocuments& documents,
                      StartIndexingResult& result) {
  const OutputNames& names = plan.names;
  const std::string& folder = state.project.ProjectFolder;
  documents.Finish();
  if (documents.HasPage()) {
    std::string page = documents.Page();
    if (IsPageKind(state.project.Output)) {
      if (auto rebuilt = RebuiltPageText(state.settings, folder, plan.rebuild, names.IndexPage,
                                         IndexPagePosition, page)) {
        page = std::move(*rebuilt);
      }
    }
    result.PreviewFiles.push_back(folder + names.IndexPage);
    result.PreviewTexts.push_back(std::move(page));
  }
  if (documents.HasHhc()) {
    result.PreviewFiles.push_back(folder + names.Hhc);
    result.PreviewTexts.push_back(documents.Hhc());
  }
  if (!names.FramesetPage.empty()) {
    result.PreviewFiles.push_back(folder + names.FramesetPage);
    result.PreviewTexts.push_back(BuildFramesetPage(
        state.settings, names, state.project.RootCaption, documents.FirstEntryLink()));
  }
}

// The files folder's pictures, for every kind but the HHC alone, when the
// page shows pictures, a background picture or picture buttons.
void CopyRunPictures(const IndexingRun& state, RunPlan& plan, const IndexDocuments& documents,
                     StartIndexingResult& result) {
  const Settings& s = state.settings;
  const OutputKind kind = state.project.Output;
  if (kind == OutputKind::Hhc) return;
  if (!s.UseImage && !(!s.BgImage.empty() && FileExists(s.BgImage)) && !s.AddGraphicalLinks) {
    return;
  }
  CopyPictures(state.settings, state.project, state.ProgramFolder, plan.names.FilesFolder,
               documents.NeededPictures(), plan.writer->Problems());
  const std::string filesFolder = state.project.ProjectFolder + plan.names.FilesFolder;
  if (DirectoryExists(filesFolder)) result.WrittenFiles.push_back(filesFolder + NativeSeparator());
}

// The index page's own rebuild, on the page this run wrote: only the page
// kinds, since the frameset's index page carries no navigation links.
void RebuildIndexPage(const IndexingRun& state, RunPlan& plan) {
  if (!IsPageKind(state.project.Output)) return;
  RebuildPage(state.settings, state.project.ProjectFolder, plan.rebuild, *plan.writer,
              plan.names.IndexPage, IndexPagePosition);
  plan.writer->Commit();
}

// OutputFile, the View Output File command, and the browser when AutoBrowse
// is on (through the Ui: the window opens it, the command line never does).
void FinishRun(const IndexingRun& state, const RunPlan& plan, StartIndexingResult& result) {
  const Settings& s = state.settings;
  result.Outcome = IndexingOutcome::Done;
  result.CloseProgram = s.CloseProgram;
  // A compiled CHM is what the person opens; otherwise the page or frameset.
  const std::string& outputFile = plan.chm.empty() ? plan.names.OutputFile : plan.names.Chm;
  state.OutputFile = outputFile.empty() ? std::string() : state.project.ProjectFolder + outputFile;
  const bool outputExists = !state.OutputFile.empty() && FileExists(state.OutputFile);
  ReportWriteProblems(*state.ui, state.strings, plan.writer->Problems());
  if (!outputExists) return;
  // The status bar names what was written, and a browser that would not
  // open is said so rather than passed over.
  state.ui->SetStatus(StatusPanel::Path,
                      StatusPathText(state.strings[Slot::FilePath], state.OutputFile));
  if (s.AutoBrowse && !state.ui->OpenOutput(state.OutputFile)) {
    state.ui->ShowMessage(InsertName(state.strings[Slot::FileCannotBeLoaded], state.OutputFile),
                          MessageIcon::Error);
  }
}

// A name the run joins to the project folder must stay one plain name in it:
// a separator or a ".." part would write, and delete, outside the folder.
bool IsPlainOutputName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "..";
}

}  // namespace

bool PrepareOutputNames(const IndexingRun& state) {
  Settings& s = state.settings;
  const OutputKind kind = state.project.Output;
  struct Name {
    std::string& value;
    bool needed;
    int missingMessage;
  };
  for (const Name& name :
       {Name{s.IndexFileName, IsPageKind(kind), Slot::IndexFileNameMissing},
        Name{s.FramesetFileName, kind == OutputKind::Frameset, Slot::FramesetFileNameMissing},
        Name{s.HhcFileName, IsHhcKind(kind), Slot::HhcFileNameMissing}}) {
    if (name.needed && !IsPlainOutputName(name.value)) {
      state.ui->ShowMessage(state.strings[name.missingMessage], MessageIcon::Error);
      return false;
    }
    name.value = WithoutExtension(name.value);
  }
  return true;
}

bool ConfirmOverwrites(const IndexingRun& state, const std::string& folder,
                       std::vector<std::string>& replacedFilesFolders) {
  const OutputNames names(state.settings, state.project.Output);
  if (!names.IndexPage.empty() && FileExists(folder + names.IndexPage)) {
    // The frameset's index page is named with its whole path in the question.
    const bool frameset = !names.FramesetPage.empty();
    if (!AskOverwrite(state, frameset ? folder + names.IndexPage : names.IndexPage)) return false;
    replacedFilesFolders.push_back(folder + names.FilesFolder);
  }
  if (!names.FramesetPage.empty() && FileExists(folder + names.FramesetPage)) {
    if (!AskOverwrite(state, names.FramesetPage)) return false;
    replacedFilesFolders.push_back(folder + names.FramesetFilesFolder);
  }
  if (!names.Hhc.empty() && FileExists(folder + names.Hhc)) {
    if (!AskOverwrite(state, names.Hhc)) return false;
  }
  return true;
}

namespace {

// Deletes the earlier run's files folders; files the index tree knew there
// are gone, so its kept answers go too.
void DeleteReplacedFilesFolders(const IndexingRun& state, const std::vector<std::string>& folders) {
  for (const std::string& filesFolder : folders) {
    if (DirectoryExists(filesFolder) || IsSymbolicLink(filesFolder)) {
      state.project.Index.FileChecks.Forget();
    }
    DeleteFolderTree(filesFolder);
  }
}

}  // namespace

StartIndexingResult StartIndexing(const IndexingRun& state, const StartIndexingOptions& options) {
  StartIndexingResult result;
  if (state.Busy) return result;
  if (!options.OutputChecked && !PrepareOutputNames(state)) return result;

  result.Outcome = IndexingOutcome::Declined;
  RunPlan plan(state);
  plan.replacedFilesFolders = options.ReplacedFilesFolders;
  if (!options.OutputChecked &&
      !ConfirmOverwrites(state, state.project.ProjectFolder, plan.replacedFilesFolders)) {
    return result;
  }
  plan.writer.emplace(state.project.ProjectFolder, RunDurability(state.settings));
  if (!PlanRun(state, options, plan)) return result;
  // Every question has been answered Yes: only now does anything go.
  DeleteReplacedFilesFolders(state, plan.replacedFilesFolders);

  state.ui->SetProgress(0, 100);
  state.GenerationStopRequested = false;
  std::optional<GeneratingState> generating(std::in_place, state);
  // Putting a batch of pages in place waits for the disk page by page: the
  // window keeps running its events meanwhile, as between entries.
  const ScopedBetweenDiskWaits pumping([&state] { state.ui->ProcessEvents(); });

  if (state.settings.IndexStyle == IndexPageStyle::Modern) {
    plan.languageTag = InterfaceLanguageCode(state.settings, state.ProgramFolder).Tag;
  }
  IndexDocuments documents(state.settings, plan.names, state.project.RootCaption, plan.languageTag);
  documents.Reserve(state.project.Entries.size(), plan.entryBytes);

  if (options.DryRun) {
    WalkEntries(state, plan, documents, result, true);
    generating.reset();
    state.ui->SetWaitCursor(false);
    PreviewDocuments(state, plan, documents, result);
    result.Outcome = IndexingOutcome::Done;
    return result;
  }
  if (!WalkEntries(state, plan, documents, result, false)) {
    generating.reset();
    state.ui->SetWaitCursor(false);
    ReportWriteProblems(*state.ui, state.strings, plan.writer->Problems());
    result.Outcome = IndexingOutcome::Stopped;
    return result;
  }

  const bool pageSaved = SaveDocuments(state, plan, documents, result);
  CopyRunPictures(state, plan, documents, result);
  if (pageSaved) RebuildIndexPage(state, plan);
  BuildRunChm(state, plan, documents, result);

  plan.setAside.reset();
  generating.reset();
  state.ui->SetWaitCursor(false);
  FinishRun(state, plan, result);
  return result;
}

}  // namespace veltrix
