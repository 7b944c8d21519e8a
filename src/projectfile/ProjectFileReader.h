#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ui.h"
#include "i18n/InterfaceStrings.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// One entry line split: "path,picture,title" (the title may hold commas).
struct ProjectFileEntry {
  std::string path;
  std::string picture;
  std::string title;
};

// Tells whether a relative path (backslash-separated) names an existing file.
using EntryFileTest = std::function<bool(std::string_view relativePath)>;

// Splits an entry line at its first two commas. False for a line with fewer
// than two commas and for a path that could leave the project folder (an
// absolute path or one with a ".." component); such lines are skipped. A
// picture that is empty, not a decimal number, negative or above 2147483647
// becomes "10"; other pictures are kept as written (ReadPictureNumber).
// A file name may hold commas: when the path before the first comma names no
// file (`fileExists`), the first later comma (within the first 4096 bytes)
// that is followed by a valid picture field and ends a path naming a file
// splits the line instead.
bool ParseProjectFileEntry(std::string_view line, ProjectFileEntry& entry,
                           const EntryFileTest& fileExists = {});

// The deepest folder nesting a loaded index may have. No tree view can show
// more, and the index page's indentation grows with the depth, so a deeper
// file would take the memory of the whole machine to generate.
inline constexpr std::size_t MaxIndexNesting = 1000;

// What a load makes of the entries besides the lists: the window shows them
// as the index tree; the command line only needs the lists, and a tree of a
// million items costs seconds and a tree item per entry.
enum class LoadedIndex { Tree, ListsOnly };

// Loads the project file `path` and enters the index phase with its entries,
// output kind and folder, the option `controls` disabled; the type boxes and
// TypeFilter follow the entries' extensions. Returns false after showing a message when the file
// cannot be read, is empty, lacks the header line, names a folder that does not exist or an output
// digit other than 1-4, or holds a title nesting deeper than MaxIndexNesting folders; the state is
// then unchanged. Adds the file to the recent projects on success. Entry
// lines that are skipped (ParseProjectFileEntry; empty lines aside) are
// counted in one note (Ui::ShowNote) once the project is loaded.
// With LoadedIndex::ListsOnly the index tree is not built (the lists, the
// folder and the option states are loaded as above).
bool LoadProject(Project& project, Settings& settings, ControlStates& controls,
                 const InterfaceStrings& strings, Ui& ui, const std::string& path,
                 LoadedIndex made = LoadedIndex::Tree);

// LoadProject for a file already read: `bytes` are its contents, `path` the
// name messages and the recent projects use.
bool LoadProjectText(Project& project, Settings& settings, ControlStates& controls,
                     const InterfaceStrings& strings, Ui& ui, const std::string& path,
                     std::string bytes, LoadedIndex made = LoadedIndex::Tree);

}  // namespace veltrix
