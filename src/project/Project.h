#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/Commands.h"
#include "project/EntryFileChecks.h"
#include "project/EntryLists.h"
#include "project/EntrySnapshot.h"
#include "project/TreeItem.h"

namespace veltrix {

// The four radio buttons of "Select Indexing Type".
enum class IndexingType { OnlySelected, AllInSelectedFolder, AllWithoutFiles, All };

// The four radio buttons of "Output"; the numbers are the command line's 1-4
// and the project file's field.
enum class OutputKind { SinglePage = 1, Frameset = 2, Hhc = 3, HhcAndPage = 4 };

inline bool IsPageKind(OutputKind kind) {
  return kind == OutputKind::SinglePage || kind == OutputKind::HhcAndPage;
}
inline bool IsHhcKind(OutputKind kind) {
  return kind == OutputKind::Hhc || kind == OutputKind::HhcAndPage;
}

// The six check boxes of "Select File Types To Index", in their order.
enum class TypeBox { Html, Images, Media, Text, Others, AllTypes, Count };

struct TypeBoxes {
  std::array<bool, static_cast<std::size_t>(TypeBox::Count)> Checked{true,  false, false,
                                                                     false, false, false};
  bool& operator[](TypeBox box) { return Checked[static_cast<std::size_t>(box)]; }
  bool operator[](TypeBox box) const { return Checked[static_cast<std::size_t>(box)]; }
};

// Enabled state of the option controls beside the views.
struct ControlStates {
  std::array<bool, static_cast<std::size_t>(TypeBox::Count)> TypeBoxes{true, true, true,
                                                                       true, true, true};
  bool FilterButton = false;  // follows "All Types Files"
  bool IndexingRadios = true;
  bool OutputRadios = true;
};

// The undo history: four snapshots (Snapshot1 newest) and the counters that
// enable Undo and Redo. With the current lists they form a ring of five.
// The snapshots share the storage of what they have in common.
struct History {
  std::array<EntrySnapshot, 4> Snapshots;  // [0] is Snapshot1
  std::int64_t UndoCount = 0;
  std::int64_t RedoCount = 0;
};

// The entry paths the last rebuild of the index tree made its topics from,
// kept so that each topic's file can be checked when its dimming is first
// needed, however the lists change meanwhile (project/index/IndexTree.h).
// Shares its storage with the undo history's snapshots.
struct DimmingSource {
  std::string Folder;         // the project folder at the rebuild
  SharedStringList Paths;     // every entry's path at the rebuild
  std::size_t Unchecked = 0;  // topics still to check; the paths go at 0
};

// The index tree mirror: a root whose text is RootCaption, folder items and
// topic items. Disabled (greyed, no input) in the selection phase.
struct IndexTree {
  std::unique_ptr<TreeItem> Root;
  bool Enabled = false;
  TreeItem* Selected = nullptr;  // never dangles: cleared whenever items are freed
  ItemCommandFlags SelectionCommands;
  EntryFileChecks FileChecks;  // what the dimming found on disk, kept across rebuilds
  DimmingSource Dimming;
};

// Views follow the core: every operation bumps the counter of each aspect it
// changed, and the window re-reads an aspect whose counter moved since it
// last looked (after each core call and inside ProcessEvents). A view keeps
// no pointer into an aspect across a change of its counter.
struct ViewRevisions {
  std::uint64_t IndexTree = 0;       // items added, removed, renamed, re-pictured, dimmed
  std::uint64_t IndexSelection = 0;  // the selected item
  std::uint64_t FolderTree = 0;
  std::uint64_t FileList = 0;
  std::uint64_t AddressBar = 0;
  std::uint64_t Options = 0;   // type boxes, indexing type, output kind and their enabled states
  std::uint64_t Commands = 0;  // menu and toolbar enabled states
  std::uint64_t Captions = 0;  // interface language
};

// The folder tree of the selection phase: one item per folder.
struct FolderTree {
  std::unique_ptr<TreeItem> Root;
  TreeItem* Shown = nullptr;  // the folder whose files the file list shows
};

// One row of the file list: a file of CurrentFolder that is in ScannedFiles
// and on disk.
struct FileListRow {
  std::string Name;      // the file name, bytes as on disk
  std::string TypeName;  // the shell's type name
  std::string IconName;  // the shell's icon name
  bool Checked = false;  // its code is "1"
  bool Silver = false;   // its code was "2" when the list was filled
};

// The file list of the selection phase, rows in natural order.
struct FileList {
  std::vector<FileListRow> Rows;
  std::optional<std::size_t> Current;      // the selected row
  std::optional<std::size_t> LastClicked;  // forgotten on a refill and a switch to "selected"
  // Open, Rename and Delete File: off after a press in the folder tree until
  // a row is clicked or the list or its menu is used again.
  bool CommandsArmed = false;
};

// The state of the one open project.
struct Project {
  std::string ProjectFolder;  // native, absolute, ending in the separator; empty when none
  std::string CurrentFolder;
  std::string TypeFilter = "*.htm;*.html;";
  std::vector<std::string> ScannedFiles;  // state code + relative path, in scan order
  std::int64_t FileCount = 0;
  std::string RootCaption = "Table of Contents";
  bool IndexExists = false;
  bool StopRequested = false;

  TypeBoxes Types;
  IndexingType Indexing = IndexingType::OnlySelected;
  OutputKind Output = OutputKind::SinglePage;

  EntryLists Entries;
  History Undo;
  IndexTree Index;
  FolderTree Folders;
  std::vector<std::string> AddressBar;  // at most ten folders, newest first
  std::string AddressText;              // what the address bar's field shows
  // Off while the program itself changes the address bar, so that its
  // changes do not open folders.
  bool AddressBarArmed = true;
  FileList Files;
  ViewRevisions Revisions;
};

}  // namespace veltrix
