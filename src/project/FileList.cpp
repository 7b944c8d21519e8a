/*
 * Builds the selection phase's file list from Project.ScannedFiles, whose elements are a
 * one-character state code followed by the backslash-separated path below ProjectFolder.
 * FillFileList takes the elements of one folder and keeps those found by a single disk listing. It
 * orders them naturally and fills the rows. RefreshChecks later re-derives the checked marks from
 * the same elements, and MoveCurrentRow steps the current row.
 */
#include "project/FileList.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/Extension.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/FolderListing.h"
#include "project/Classification.h"
#include "project/NaturalOrder.h"
#include "project/StateCodes.h"

namespace veltrix {
namespace {

// `folder` below ProjectFolder with backslashes, ending in one (empty for
// the project folder itself); nullopt when it lies outside.
std::optional<std::string> RelativeFolder(const Project& project, const std::string& folder) {
  const std::string native = WithTrailingSeparator(folder);
  // This is a plain prefix test, so a folder outside ProjectFolder yields nullopt.
  if (!StartsWith(native, project.ProjectFolder)) return std::nullopt;
  std::string relative = native.substr(project.ProjectFolder.size());
  for (char& c : relative) {
    // Native separators become backslashes to match the form stored in ScannedFiles elements.
    if (c == NativeSeparator()) c = '\\';
  }
  return relative;
}

struct ShellNames {
  std::string typeName;
  std::string iconName;
};

}  // namespace

void FillFileList(Project& project, ShellServices& shell, const std::string& folder) {
  project.CurrentFolder = folder;
  FileList& list = project.Files;
  list.Rows.clear();
  list.Current.reset();
  list.LastClicked.reset();

  const auto relativeFolder = RelativeFolder(project, folder);
  // The rows were already cleared, so a folder outside the project leaves an empty list rather
  // than the previous folder's rows.
  if (!relativeFolder) return;

  // The files of this folder with their codes; names in one folder are unique.
  std::unordered_map<std::string_view, char> codes;
  NaturalSequence order;
  for (const std::string& element : project.ScannedFiles) {
    if (element.empty()) continue;
    // substr(1) drops the state code. Only elements whose folder part equals this folder exactly
    // are kept, so files in subfolders get no row.
    const std::string_view relative = std::string_view(element).substr(1);
    if (FolderPart(relative) != *relativeFolder) continue;
    const std::string_view name = relative.substr(relativeFolder->size());
    // For a repeated name, emplace returns false, so a duplicate element adds no second row and
    // the first code wins.
    if (codes.emplace(name, element[0]).second) order.Insert(name);
  }
  if (codes.empty()) return;

  // One listing tells which files are still there.
  std::unordered_set<std::string> onDisk;
  for (FolderEntry& entry : ListFolder(folder)) {
    if (!entry.IsFolder) onDisk.insert(std::move(entry.Name));
  }

  std::unordered_map<std::string, ShellNames> byExtension;
  for (std::string_view name : order.Take()) {
    // A scanned file no longer on disk gets no row; the single listing answers this for the whole
    // folder.
    if (!onDisk.contains(std::string(name))) continue;
    const char code = codes.at(name);
    const std::string path = NativePath(folder, name);
    // Shell names are cached per lowercased extension, so "a.HTML" and "b.html" share one lookup,
    // made with the first such file's path.
    auto [names, added] = byExtension.try_emplace(ToLowerAscii(PathExtension(name)));
    if (added) names->second = {shell.TypeName(path), shell.IconName(path)};
    FileListRow row;
    row.TypeName = names->second.typeName;
    row.IconName = names->second.iconName;
    row.Checked = code == StateCode::Selected;
    row.Silver = code == StateCode::NotEligible;
    row.Name = name;
    list.Rows.push_back(std::move(row));
  }
}

std::string FolderItemPath(const Project& project, const TreeItem* item) {
  std::vector<const std::string*> texts;
  // The walk stops before the parentless root, so the root adds no text and maps to ProjectFolder
  // itself. Texts are gathered bottom-up, hence the reverse loop below.
  for (const TreeItem* at = item; at != nullptr && at->Parent != nullptr; at = at->Parent) {
    texts.push_back(&at->Text);
  }
  std::string path = project.ProjectFolder;
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
    path += **it;
    path += NativeSeparator();
  }
  return path;
}

std::string RelativePathInCurrentFolder(const Project& project, std::string_view name) {
  // When CurrentFolder lies outside the project, the folder part is empty and the result is just
  // `name`.
  std::string relative = RelativeFolder(project, project.CurrentFolder).value_or(std::string());
  relative += name;
  return relative;
}

std::string* FindScannedFile(Project& project, std::string_view relativePath) {
  for (std::string& element : project.ScannedFiles) {
    // Searches all scanned files linearly, comparing the path after the state code.
    if (!element.empty() && std::string_view(element).substr(1) == relativePath) return &element;
  }
  return nullptr;
}

bool MoveCurrentRow(FileList& list, int step) {
  if (list.Rows.empty()) return false;
  // With no current row, any step, forward or back, lands on row 0.
  if (!list.Current) {
    list.Current = 0;
    return true;
  }
  const auto last = static_cast<std::ptrdiff_t>(list.Rows.size()) - 1;
  // The arithmetic is signed, so a negative step cannot wrap. For example, with 3 rows: current 2
  // plus step +5 gives 7, which clamps to 2; current 1 plus step -5 gives -4, which clamps to 0.
  const std::ptrdiff_t row =
      std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(*list.Current) + step, 0, last);
  list.Current = static_cast<std::size_t>(row);
  return true;
}

void RefreshChecks(Project& project) {
  const std::string relativeFolder =
      RelativeFolder(project, project.CurrentFolder).value_or(std::string());
  std::unordered_set<std::string_view> selected;
  for (const std::string& element : project.ScannedFiles) {
    if (element.empty() || element[0] != StateCode::Selected) continue;
    const std::string_view relative = std::string_view(element).substr(1);
    if (FolderPart(relative) == relativeFolder)
      selected.insert(relative.substr(relativeFolder.size()));
  }
  // Every row is reset, so a row whose element lost the selected code becomes unchecked.
  for (FileListRow& row : project.Files.Rows) row.Checked = selected.contains(row.Name);
}

}  // namespace veltrix
