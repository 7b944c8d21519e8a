#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "project/Project.h"
#include "project/TreeItem.h"
#include "settings/Settings.h"

// The index tree: a mirror of the three entry lists made of a bold root
// (RootCaption), folder items (one per distinct folder prefix) and topic items
// (one per entry). The lists are the truth; these functions rebuild or extend
// the tree from them.
namespace veltrix {

// Picture numbers of the 44-picture strip.
inline constexpr std::int64_t TopicPictureImageOff = 42;   // every topic when UseImage is off
inline constexpr std::int64_t FolderPictureImageOff = 43;  // root and folders when UseImage is off

// Closed picture of picture set `set`: 2*set with UseImage on, else 43.
std::int64_t ClosedFolderPicture(const Settings& settings, std::int64_t set);
// The root's closed picture: ClosedFolderPicture of the ImageFolders set.
std::int64_t RootPicture(const Settings& settings);
// Open picture of a folder showing `picture`: rounded down to even plus 1
// with UseImage on, else 43.
std::int64_t OpenFolderPicture(const Settings& settings, std::int64_t picture);

// Item kinds. Each editing command states which test it uses.
inline bool IsFolderByChildren(const TreeItem* item) { return item->HasChildren(); }
// A topic by picture shows 8 to 42; anything else (0-7, 43, ...) is a folder.
inline bool IsTopicByPicture(const TreeItem* item) {
  return item->Picture >= 8 && item->Picture <= 42;
}
inline bool IsFolderByPicture(const TreeItem* item) { return !IsTopicByPicture(item); }

// Finds children by text while a tree is being built by appending only,
// returning the first child of each text per parent, as the linear search
// would. Entries arrive in display order, so most lookups ask again for the
// folder found last under the same parent; that answer is kept per parent,
// and a table of the children by text is made only for a parent where it
// misses. Every child added to a parent it has seen must go through
// InsertEntryItem / FindOrAddFolderItem with the same lookup.
class FolderLookup {
 public:
  TreeItem* Find(const TreeItem* parent, std::string_view text);
  void Added(TreeItem* child);

 private:
  struct Parent {
    TreeItem* last = nullptr;  // the child found last; its text is the one asked for
    std::unique_ptr<std::unordered_map<std::string_view, TreeItem*>> byText;
  };
  std::unordered_map<const TreeItem*, Parent> parents_;
};

// Replaces the whole index tree from the three lists: a bold root with
// RootCaption and the root picture, then every entry in list order through
// InsertEntryItem. An entry whose file (ProjectFolder + EntryPaths element)
// does not exist is dimmed once its topic's dimming is resolved; what earlier
// checks found is dropped, so the dimming follows the disk at each rebuild. Call
// ExpandFrom(root) afterwards. Does not change the tree's enabled state. The
// selection is cleared and the item commands turned off;
// Revisions.IndexTree, IndexSelection and Commands move.
void RebuildIndexTree(Project& project, const Settings& settings);

// Dims a topic of the last rebuild when its file is missing. Files are
// checked when something needs the answer, not at each rebuild: a view calls
// this for an item before it reads its Dimmed, so a large index checks only
// the topics shown. The rebuild keeps the paths it read (the tree's
// Dimming), so the lists may change meanwhile. The checks list each folder
// once per rebuild (the tree's FileChecks). Part of the rebuild that made the
// topic, so it moves no revision; nothing to do for a checked item or one
// made otherwise.
void ResolveItemDimming(Project& project, TreeItem* item);
// The same for every topic of the tree still unchecked.
void ResolveDimming(Project& project);

// Expands `item`, its following siblings and all their descendants that have
// children, giving each its open picture.
void ExpandFrom(Project& project, const Settings& settings, TreeItem* item);

// Adds the entry `titlePath` below `parent`: every segment before a backslash
// goes through FindOrAddFolderItem, then the remaining title becomes a new
// last child. Its picture: with `topic`, `picture` (42 with UseImage off);
// without it, the parent's picture (43 with UseImage off) and FolderSet.
// Returns the item.
TreeItem* InsertEntryItem(const Settings& settings, TreeItem* parent, std::string_view titlePath,
                          std::int64_t picture, bool topic, FolderLookup* lookup = nullptr);

// The child of `parent` for one folder segment. A segment longer than one
// character carries its picture set in its first character (a non-digit reads
// as 0), which is removed; a one-character segment uses ImageFolders. Returns
// the first child whose text equals the rest (of any kind), else a new last
// child with the set's closed picture and the set as its FolderSet.
TreeItem* FindOrAddFolderItem(const Settings& settings, TreeItem* parent, std::string_view segment,
                              FolderLookup* lookup = nullptr);

}  // namespace veltrix
