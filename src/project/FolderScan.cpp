#include "project/FolderScan.h"

#include <cerrno>
#include <cstring>

#include "base/Extension.h"
#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/FolderListing.h"
#include "project/NaturalOrder.h"
#include "project/StateCodes.h"

namespace veltrix {
namespace {

// How often a folder's walk lets events run: after every 51 entries.
constexpr int kEntriesBetweenEvents = 50;

void ShowLoadedFiles(const Project& project, const InterfaceStrings& strings, Ui& ui) {
  ui.SetStatus(StatusPanel::Path,
               strings[Slot::LoadedFiles] + " " + std::to_string(project.FileCount));
  ui.ProcessEvents();
}

// Inserts a folder item before the first child ranked after it.
TreeItem* InsertFolderItem(TreeItem* parent, const std::string& name) {
  std::size_t position = parent->Children.size();
  for (std::size_t i = 0; i < parent->Children.size(); ++i) {
    if (NaturalCompare(name, parent->Children[i]->Text) == -1) {
      position = i;
      break;
    }
  }
  return parent->InsertChild(position, name, 1);
}

}  // namespace

void ForgetIndexSelection(Project& project) {
  project.Index.Selected = nullptr;
  project.Index.SelectionCommands = ItemCommandFlags{};
  ++project.Revisions.IndexSelection;
}

std::string StatusPathText(std::string_view label, std::string_view path) {
  std::string text(label);
  text += ' ';
  if (path.size() <= 64) {
    text += path;
  } else {
    text += "..\\..";
    text += path.size() > 66 ? path.substr(path.size() - 66) : path;
  }
  return text;
}

namespace {

// A backslash would read as a separator in every relative path; a line end
// would split the project file's line and the page's link.
bool IsIndexableName(std::string_view name) {
  return name.find_first_of("\\\n\r") == std::string_view::npos;
}

// "$ name was left out" or "$ names were ...": the text for `count`.
std::string CountText(const InterfaceStrings& strings, int one, int many, std::size_t count) {
  return InsertName(strings[count == 1 ? one : many], std::to_string(count));
}

std::string SkippedNamesText(const InterfaceStrings& strings,
                             const std::vector<std::string>& names) {
  std::string text = CountText(strings, Slot::NameLeftOut, Slot::NamesLeftOut, names.size());
  for (const std::string& name : names) {
    text += "\n  ";
    for (char c : name) {
      text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    }
  }
  return text;
}

// A subfolder that could not be opened, with the system's reason.
struct UnreadableFolder {
  std::string RelativePath;
  int Error = 0;
};

// A folder that vanished or was swapped for a link while the walk ran is not
// worth a word; any other refusal (permissions, name limits) is.
bool IsWorthReporting(int error) { return error != ENOENT && error != ELOOP && error != ENOTDIR; }

std::string UnreadableFoldersText(const InterfaceStrings& strings,
                                  const std::vector<UnreadableFolder>& folders) {
  std::string text = CountText(strings, Slot::FolderLeftOut, Slot::FoldersLeftOut, folders.size());
  for (const UnreadableFolder& folder : folders) {
    text += "\n  " + folder.RelativePath + ": " + std::strerror(folder.Error);
  }
  return text;
}

// What a walk left out, for the warnings at its end.
struct LeftOut {
  std::vector<std::string> names;
  std::vector<UnreadableFolder> folders;
};

// The walk behind ScanFolder. Subfolders are opened through their parent.
// `relativeFolder` (backslash-separated, ending in a backslash or empty) is a
// buffer the recursion extends and restores, so a file costs one string: its
// ScannedFiles element.
void ScanFolderInto(Project& project, const InterfaceStrings& strings, Ui& ui,
                    const OpenedFolder& opened, std::string& relativeFolder, TreeItem* parent,
                    LeftOut& leftOut) {
  if (project.StopRequested) return;
  if (!opened.IsOpen()) {
    if (IsWorthReporting(opened.OpenError())) {
      leftOut.folders.push_back({relativeFolder, opened.OpenError()});
    }
    return;
  }

  std::vector<FolderEntry> entries = opened.List();
  SortListing(entries);

  const bool filterMatchesAll = project.TypeFilter == "*.*";
  const std::size_t relativeLength = relativeFolder.size();
  int counter = 0;
  for (const FolderEntry& entry : entries) {
    if (++counter > kEntriesBetweenEvents) {
      counter = 0;
      ShowLoadedFiles(project, strings, ui);
    }
    if (project.StopRequested) return;
    if (!IsIndexableName(entry.Name)) {
      leftOut.names.push_back(relativeFolder + entry.Name);
      continue;
    }

    if (entry.IsFolder) {
      TreeItem* item = InsertFolderItem(parent, entry.Name);
      relativeFolder.append(entry.Name).push_back('\\');
      ScanFolderInto(project, strings, ui, opened.Subfolder(entry.Name), relativeFolder, item,
                     leftOut);
      relativeFolder.resize(relativeLength);
      continue;
    }

    // Our writers' temporaries, live or left by a killed run, are no files of
    // the person's.
    if (IsTemporaryFileName(entry.Name)) continue;

    ++project.FileCount;
    std::string element;
    element.reserve(1 + relativeLength + entry.Name.size());
    element += StateCode::NotEligible;
    element += relativeFolder;
    element += entry.Name;
    const std::string_view relative = std::string_view(element).substr(1);
    if (filterMatchesAll ? !PathExtension(relative).empty()
                         : MatchesTypeFilter(relative, project.TypeFilter)) {
      element[0] = ScanTimeCode(project.Indexing, relative);
    }
    project.ScannedFiles.push_back(std::move(element));
  }
  ShowLoadedFiles(project, strings, ui);
}

}  // namespace

void ScanFolder(Project& project, const InterfaceStrings& strings, Ui& ui,
                const std::string& folderPath, TreeItem* parent) {
  std::string folder = folderPath;
  const std::string doubled(2, NativeSeparator());
  if (const auto at = folder.find(doubled); at != std::string::npos) folder.erase(at, 1);
  if (folder.empty() || folder.back() != NativeSeparator()) folder += NativeSeparator();

  // The folder's path below ProjectFolder, with backslashes.
  const std::string& projectFolder = project.ProjectFolder;
  std::string relativeFolder =
      StartsWith(folder, projectFolder) ? folder.substr(projectFolder.size()) : std::string();
  for (char& c : relativeFolder) {
    if (c == NativeSeparator()) c = '\\';
  }
  LeftOut leftOut;
  ScanFolderInto(project, strings, ui, OpenedFolder(folder), relativeFolder, parent, leftOut);
  if (project.StopRequested) return;
  if (!leftOut.names.empty()) {
    ui.ShowMessage(SkippedNamesText(strings, leftOut.names), MessageIcon::Warning);
  }
  if (!leftOut.folders.empty()) {
    ui.ShowMessage(UnreadableFoldersText(strings, leftOut.folders), MessageIcon::Warning);
  }
}

}  // namespace veltrix
