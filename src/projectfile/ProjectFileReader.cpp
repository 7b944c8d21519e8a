#include "projectfile/ProjectFileReader.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/Extension.h"
#include "base/Text.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "platform/FolderCursor.h"
#include "project/FolderScan.h"
#include "project/index/IndexPhase.h"
#include "project/index/TitlePath.h"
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

// The entry lines ahead of `lines`, looked over before any is taken.
struct EntryLinesSurvey {
  std::size_t count = 0;
  // Some entry line's title nests deeper than MaxIndexNesting folders (one
  // backslash per folder segment).
  bool nestsTooDeep = false;
};

EntryLinesSurvey SurveyEntryLines(LineCursor lines) {
  EntryLinesSurvey survey;
  for (std::string_view line; lines.Next(line);) {
    ++survey.count;
    const std::size_t first = line.find(',');
    const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
    if (second == std::string_view::npos) continue;
    const auto depth =
        std::count(line.begin() + static_cast<std::ptrdiff_t>(second), line.end(), '\\');
    if (static_cast<std::size_t>(depth) > MaxIndexNesting) survey.nestsTooDeep = true;
  }
  return survey;
}

void Fail(const InterfaceStrings& strings, Ui& ui, int slot, std::string_view name) {
  ui.ShowMessage(InsertName(strings[slot], name), MessageIcon::None);
}

// The comma that ends the path: the first one, unless the path before it
// names no file while a later one, followed by a valid picture field, ends a
// path that does (a file name with commas).
std::size_t PathEnd(std::string_view line, std::size_t first, const EntryFileTest& fileExists) {
  // No system has longer paths; the bound keeps a hostile line of commas cheap.
  constexpr std::size_t kLongestPath = 4096;
  if (!fileExists || fileExists(line.substr(0, first))) return first;
  for (std::size_t comma = line.find(',', first + 1);
       comma != std::string_view::npos && comma <= kLongestPath;
       comma = line.find(',', comma + 1)) {
    const std::size_t next = line.find(',', comma + 1);
    if (next == std::string_view::npos) break;
    if (ReadPictureNumber(line.substr(comma + 1, next - comma - 1)) &&
        fileExists(line.substr(0, comma))) {
      return comma;
    }
  }
  return first;
}

// ParseProjectFileEntry with views into the line (the picture "10" aside).
struct EntryFields {
  std::string_view path;
  std::string_view picture;
  std::string_view title;
};

bool SplitEntryLine(std::string_view line, EntryFields& fields, const EntryFileTest& fileExists) {
  std::size_t first = line.find(',');
  if (first == std::string_view::npos) return false;
  const std::size_t comma = line.find(',', first + 1);
  if (comma == std::string_view::npos) return false;
  // With two commas the path can only end at the first: no file to look for.
  if (line.find(',', comma + 1) != std::string_view::npos) first = PathEnd(line, first, fileExists);
  const std::size_t second = line.find(',', first + 1);
  const std::string_view path = line.substr(0, first);
  if (LeavesProjectFolder(path)) return false;
  const std::string_view picture = line.substr(first + 1, second - first - 1);
  fields.path = path;
  fields.picture = ReadPictureNumber(picture) ? picture : std::string_view("10");
  fields.title = line.substr(second + 1);
  return true;
}

}  // namespace

bool ParseProjectFileEntry(std::string_view line, ProjectFileEntry& entry,
                           const EntryFileTest& fileExists) {
  EntryFields fields;
  if (!SplitEntryLine(line, fields, fileExists)) return false;
  entry.path = fields.path;
  entry.picture = fields.picture;
  entry.title = fields.title;
  return true;
}

bool LoadProject(Project& project, Settings& settings, ControlStates& controls,
                 const InterfaceStrings& strings, Ui& ui, const std::string& path,
                 LoadedIndex made) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return Fail(strings, ui, Slot::FileCannotBeLoaded, path), false;
  return LoadProjectText(project, settings, controls, strings, ui, path, std::move(bytes), made);
}

bool LoadProjectText(Project& project, Settings& settings, ControlStates& controls,
                     const InterfaceStrings& strings, Ui& ui, const std::string& path,
                     std::string bytes, LoadedIndex made) {
  // The file's bytes become the entry lists' storage: the paths and titles
  // are views into them, not copies (an entry edited later gets its own).
  const auto file = std::make_shared<const std::string>(std::move(bytes));
  // The lines are walked, not listed: a list would cost a view per entry.
  LineCursor lines(*file);
  std::string_view header;
  if (!lines.Next(header) || header != ProjectFileHeader)
    return Fail(strings, ui, Slot::FileCannotBeLoaded, path), false;

  std::string_view second;
  lines.Next(second);
  const std::string_view folderText = second.empty() ? second : second.substr(1);
  const std::string folder = folderText.empty() ? "" : WithTrailingSeparator(folderText);
  if (folder.empty() || !DirectoryExists(folder)) {
    return Fail(strings, ui, Slot::FolderDoesNotExist, folder), false;
  }
  const char digit = second[0];
  if (digit < '1' || digit > '4') return Fail(strings, ui, Slot::FileCannotBeLoaded, path), false;
  const EntryLinesSurvey survey = SurveyEntryLines(lines);
  if (survey.nestsTooDeep) {
    ui.ShowMessage(InsertName(strings[Slot::FileCannotBeLoaded], path) + "\r\n" +
                       InsertName(strings[Slot::NestsTooDeep], std::to_string(MaxIndexNesting)),
                   MessageIcon::Error);
    return false;
  }

  ui.ProcessEvents();
  ui.SetProgress(0, 100);
  project.IndexExists = true;
  project.TypeFilter.clear();
  ui.SetWaitCursor(true);
  project.ProjectFolder = folder;

  EntryLists loaded;
  loaded.reserve(survey.count);
  const std::shared_ptr<const char[]> held(file, file->data());
  loaded.EntryTitles.hold(held);
  loaded.EntryPaths.hold(held);
  loaded.EntryImages.hold(held);
  std::array<bool, std::size(GroupOrder)> groups{};
  bool ungrouped = false;
  EntryFields entry;
  FolderCursor files(folder);
  const EntryFileTest fileExists = [&files](std::string_view path) {
    return files.HoldsFile(path);
  };
  std::size_t skipped = 0;  // lines with text that could not be taken
  for (std::string_view line; lines.Next(line);) {
    if (!SplitEntryLine(line, entry, fileExists)) {
      if (!line.empty()) ++skipped;
      continue;
    }
    if (const std::string_view extension = PathExtension(entry.path); !extension.empty()) {
      if (const auto group = GroupOf(extension)) {
        groups[static_cast<std::size_t>(*group)] = true;
      } else {
        ungrouped = true;
      }
    }
    loaded.EntryTitles.push_back_held(entry.title);
    loaded.EntryPaths.push_back_held(entry.path);
    // The usual picture repeats: stored once, as consecutive equal texts are.
    loaded.EntryImages.push_back(entry.picture);
  }

  project.Output = static_cast<OutputKind>(digit - '0');
  EmptyEntryLists(project);
  project.ScannedFiles.clear();  // a scan of another folder says nothing about this one
  project.Entries = std::move(loaded);
  if (made == LoadedIndex::Tree) {
    EnterIndexPhase(project, settings, strings, ui);
  } else {
    project.Undo.UndoCount = 0;
    project.Undo.RedoCount = 0;
  }
  DisableOptionControls(project, controls);
  ui.SetWaitCursor(false);
  if (skipped > 0) {
    const int slot = skipped == 1 ? Slot::ProjectLineSkipped : Slot::ProjectLinesSkipped;
    ui.ShowNote(InsertName(strings[slot], std::to_string(skipped)));
  }

  AddRecentProject(settings, path);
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
