#include "generate/IndexBuilder.h"

#include <string>
#include <vector>

#include "generate/CleanTitles.h"
#include "generate/FolderPages.h"
#include "generate/Masks.h"
#include "generate/PageTitle.h"
#include "i18n/StringSlots.h"
#include "project/NaturalOrder.h"
#include "project/StateCodes.h"
#include "project/index/IndexPhase.h"
#include "project/index/UniqueTitles.h"

namespace veltrix {
namespace {

constexpr std::int64_t EventInterval = 21;

bool IsSelected(std::string_view element) {
  return !element.empty() && element[0] == StateCode::Selected;
}

// The selected paths in natural order, or false when StopRequested was found
// set. Moves the progress bar and lets events run as it goes (Busy keeps
// ScannedFiles as it is meanwhile). The paths are copied into one column, so
// ScannedFiles can go before the titles are read.
bool OrderSelectedFiles(Project& project, Ui& ui, TextColumn& ordered) {
  std::size_t selectedCount = 0;
  std::size_t selectedBytes = 0;
  for (const std::string& element : project.ScannedFiles) {
    if (!IsSelected(element)) continue;
    ++selectedCount;
    selectedBytes += element.size() - 1;
  }

  const std::int64_t count = static_cast<std::int64_t>(selectedCount);
  const std::int64_t progressStep = count / 100;
  const std::int64_t divisor = count == 0 ? 1 : count;
  NaturalSequence sequence;
  sequence.Reserve(selectedCount);
  std::int64_t i = 0;
  for (const std::string& element : project.ScannedFiles) {
    if (!IsSelected(element)) continue;
    const std::int64_t counted = i + 1;
    if (counted % EventInterval == 0) ui.ProcessEvents();
    if (counted % (progressStep + 1) == 0) ui.SetProgress(i * 100 / divisor, 100);
    if (project.StopRequested) return false;
    sequence.Insert(std::string_view(element).substr(1));
    ++i;
  }
  ordered.clear();
  ordered.reserve(selectedCount, selectedBytes);
  for (std::string_view path : sequence.Take()) ordered.push_back(path);
  return true;
}

// Clean titles need the whole run before any title is settled: every page is
// read once for what it offers, then the run-wide rules choose.
std::vector<std::string> CleanTitlePaths(const Project& project, const Settings& settings,
                                         const TextColumn& paths, Ui& ui) {
  std::vector<CleanTitleInput> inputs(paths.size());
  FolderCursor cursor(project.ProjectFolder);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if ((i + 1) % EventInterval == 0) ui.ProcessEvents();
    CleanTitleInput& input = inputs[i];
    input.RelativePath = paths[i];
    if (settings.UseName || !PassesMask(paths[i], PageMask)) continue;
    if (!settings.UseTitle && !settings.UseHead) continue;
    const std::optional<std::string_view> page = cursor.ReadFile(paths[i]);
    if (!page) continue;
    const PageTitleTexts texts = PageTitleTextsFromText(*page, paths[i]);
    input.ReadFromPage = true;
    // References decode into the page's own charset, else the one the output declares.
    const std::string& charset = texts.Charset.empty() ? settings.Encoding : texts.Charset;
    input.Choices.Title = CleanTitleText(texts.Title, charset);
    if (settings.UseHead) {
      input.Choices.Heading = CleanTitleText(texts.Heading, charset);
      input.Choices.NextHeading = CleanTitleText(texts.NextHeading, charset);
    }
  }
  std::vector<std::string> titles = CleanRunTitles(inputs, settings.UseHead);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string_view path = paths[i];
    const std::size_t slash = path.rfind('\\');
    titles[i] = titles[i].empty()
                    ? std::string(path)
                    : std::string(path.substr(0, slash == path.npos ? 0 : slash + 1)) + titles[i];
  }
  return titles;
}

// Reading the titles takes the longest, so events run here too (every 21
// files); a stop asked for now comes too late to keep the selection and is
// not taken.
// The titles of the new entries, one per path, unique among themselves and
// the entries listed already.
TextColumn EntryTitlesFor(Project& project, const Settings& settings, const TextColumn& paths,
                          Ui& ui) {
  const EntryLists& entries = project.Entries;
  UniqueTitles taken(settings.UseName);
  taken.Reserve(entries.size() + paths.size());
  for (std::string_view title : entries.EntryTitles) taken.Add(title);
  TextColumn titles;
  titles.reserve(paths.size());
  if (settings.CleanTitles) {
    const std::vector<std::string> cleaned = CleanTitlePaths(project, settings, paths, ui);
    for (const std::string& title : cleaned) {
      taken.ClaimInto(titles, AddFolderDigits(title, settings.ImageFolders));
    }
    return titles;
  }
  FolderCursor cursor(project.ProjectFolder);
  std::string pageTitle;
  std::int64_t counted = 0;
  for (std::string_view path : paths) {
    if (++counted % EventInterval == 0) ui.ProcessEvents();
    const bool readsTitle = !settings.UseName && PassesMask(path, PageMask);
    if (readsTitle) pageTitle = ReadPageTitle(settings, path, cursor);
    taken.ClaimInto(titles, AddFolderDigits(readsTitle ? std::string_view(pageTitle) : path,
                                            settings.ImageFolders));
  }
  return titles;
}

void AppendEntries(Project& project, const Settings& settings, TextColumn&& paths, Ui& ui) {
  TextColumn titles = EntryTitlesFor(project, settings, paths, ui);
  const std::string image = std::to_string(settings.ImageTopics + 8);
  EntryLists& entries = project.Entries;
  if (entries.empty()) {
    // The usual case: the new columns become the lists, with no copy.
    entries.EntryTitles = std::move(titles);
    entries.EntryPaths = std::move(paths);
    entries.EntryImages.assign(entries.EntryPaths.size(), image);
    return;
  }
  entries.reserve(entries.size() + paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) entries.push_back(titles[i], paths[i], image);
}

void DiscardProject(Project& project, Ui& ui) {
  ui.SetProgress(0, 0);
  project.IndexExists = false;
  project.StopRequested = false;
  EmptyEntryLists(project);
  project.Index.Enabled = false;
  project.Indexing = IndexingType::OnlySelected;
  project.Types[TypeBox::Html] = true;
  ui.SetWaitCursor(false);
}

// The entry lists of a new index, from the selected files; true when made,
// with the wait cursor still on. False after a stop (the project discarded)
// or with no file selected (string 53 shown).
bool MakeEntries(Project& project, const Settings& settings, const InterfaceStrings& strings,
                 Ui& ui) {
  const bool hadIndex = project.IndexExists;
  ui.SetProgress(0, 100);
  project.IndexExists = true;
  ui.SetWaitCursor(true);

  TextColumn ordered;
  if (!OrderSelectedFiles(project, ui, ordered)) {
    DiscardProject(project, ui);
    return false;
  }
  const std::size_t selectedCount = ordered.size();
  if (selectedCount > 0) {
    // Past the last point where a stop keeps the selection: entering the
    // index phase empties it anyway, and freeing it now lowers the peak.
    project.ScannedFiles.clear();
    project.ScannedFiles.shrink_to_fit();
  }
  AppendEntries(project, settings, std::move(ordered), ui);
  if (settings.FolderPages) PutFolderPagesFirst(project.Entries);

  if (selectedCount == 0) {
    // Still the selection phase: the flag set above and the cursor go back.
    project.IndexExists = hadIndex;
    ui.SetWaitCursor(false);
    ui.ShowMessage(strings[Slot::FilesNotChosen], MessageIcon::Error);
    return false;
  }
  return true;
}

}  // namespace

void CreateIndexingProject(Project& project, const Settings& settings,
                           const InterfaceStrings& strings, Ui& ui, ControlStates& controls) {
  if (!MakeEntries(project, settings, strings, ui)) return;
  for (EntrySnapshot& snapshot : project.Undo.Snapshots) snapshot.clear();
  EnterIndexPhase(project, settings, strings, ui);
  ui.SetWaitCursor(false);
  ui.SetProgress(0, 0);
  DisableOptionControls(project, controls);
}

bool CreateIndexEntries(Project& project, const Settings& settings, const InterfaceStrings& strings,
                        Ui& ui) {
  if (!MakeEntries(project, settings, strings, ui)) return false;
  for (EntrySnapshot& snapshot : project.Undo.Snapshots) snapshot.clear();
  ui.SetWaitCursor(false);
  ui.SetProgress(0, 0);
  return true;
}

}  // namespace veltrix
