#include "projectfile/ProjectFileReader.h"

#include <optional>

#include "generate/IndexBuilder.h"
#include "generate/Masks.h"
#include "platform/Files.h"
#include "project/FolderScan.h"
#include "project/Text.h"
#include "project/index/IndexPhase.h"
#include "projectfile/ProjectFileWriter.h"
#include "projectfile/RecentProjects.h"

namespace veltrix {
namespace {

constexpr TypeBox GroupOrder[] = {TypeBox::Html, TypeBox::Images, TypeBox::Media, TypeBox::Text,
                                  TypeBox::Others};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Absolute in either system's form, or with a ".." component.
bool LeavesProjectFolder(std::string_view path) {
  if (!path.empty() && IsSeparator(path[0])) return true;
  if (path.size() >= 2 && path[1] == ':') return true;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool ValidPicture(std::string_view text) {
  long long value = 0;
  if (ParseNumber(text, value)) return true;
  // "-0" is a number and not negative.
  return text.size() > 1 && text[0] == '-' && ParseNumber(text.substr(1), value) && value == 0;
}

// The first group whose masks hold "*" + extension + ";" (case as written).
std::optional<TypeBox> GroupOf(std::string_view extension) {
  std::string mask = "*";
  mask.append(extension);
  mask += ';';
  for (TypeBox box : GroupOrder) {
    if (TypeBoxMasks(box).find(mask) != std::string_view::npos) return box;
  }
  return std::nullopt;
}

void SelectAddress(std::vector<std::string>& list, const std::string& folder) {
  for (const std::string& entry : list) {
    if (EqualsNoCase(entry, folder)) return;
  }
  list.insert(list.begin(), folder);
  if (list.size() > 10) list.resize(10);
}

void Fail(AppState& state, int slot, std::string_view name) {
  state.ui->ShowMessage(InsertName(state.strings[slot], name), MessageIcon::None);
}

}  // namespace

bool ParseProjectFileEntry(std::string_view line, ProjectFileEntry& entry) {
  const std::size_t first = line.find(',');
  if (first == std::string_view::npos) return false;
  const std::size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view path = line.substr(0, first);
  if (LeavesProjectFolder(path)) return false;
  const std::string_view picture = line.substr(first + 1, second - first - 1);
  entry.path = path;
  entry.picture = ValidPicture(picture) ? std::string(picture) : "10";
  entry.title = line.substr(second + 1);
  return true;
}

bool LoadProject(AppState& state, const std::string& path) {
  constexpr int CannotLoad = 60;
  constexpr int FolderMissing = 143;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return Fail(state, CannotLoad, path), false;
  const std::vector<std::string> lines = SplitLines(bytes);
  bytes = {};
  if (lines.empty() || lines[0] != ProjectFileHeader) return Fail(state, CannotLoad, path), false;

  const std::string_view second = lines.size() > 1 ? std::string_view(lines[1]) : "";
  const std::string_view folderText = second.empty() ? second : second.substr(1);
  const std::string folder = folderText.empty() ? "" : WithTrailingSeparator(folderText);
  if (folder.empty() || !DirectoryExists(folder)) {
    return Fail(state, FolderMissing, folder), false;
  }
  const char digit = second[0];
  if (digit < '1' || digit > '4') return Fail(state, CannotLoad, path), false;

  Project& project = state.project;
  Ui& ui = *state.ui;
  ui.ProcessEvents();
  ui.SetProgress(0, 100);
  project.IndexExists = true;
  project.TypeFilter.clear();
  ui.SetWaitCursor(true);
  project.ProjectFolder = folder;

  EntryLists loaded;
  std::array<bool, std::size(GroupOrder)> groups{};
  bool ungrouped = false;
  ProjectFileEntry entry;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (!ParseProjectFileEntry(lines[i], entry)) continue;
    if (const std::string_view extension = PathExtension(entry.path); !extension.empty()) {
      if (const auto group = GroupOf(extension)) {
        groups[static_cast<std::size_t>(*group)] = true;
      } else {
        ungrouped = true;
      }
    }
    loaded.push_back(std::move(entry.title), std::move(entry.path), std::move(entry.picture));
  }

  project.Output = static_cast<OutputKind>(digit - '0');
  EmptyEntryLists(state);
  project.ScannedFiles.clear();  // a scan of another folder says nothing about this one
  project.Entries = std::move(loaded);
  EnterIndexPhase(state);
  EnableForIndexPhase(state);
  ui.SetWaitCursor(false);

  AddRecentProject(state.settings, path);
  SelectAddress(project.AddressBar, folder);

  project.Types.Checked.fill(false);
  if (ungrouped) {
    project.Types[TypeBox::AllTypes] = true;
    project.TypeFilter = "*.*";
  } else {
    for (TypeBox box : GroupOrder) {
      if (!groups[static_cast<std::size_t>(box)]) continue;
      project.Types[box] = true;
      project.TypeFilter += TypeBoxMasks(box);
    }
  }
  return true;
}

}  // namespace veltrix
