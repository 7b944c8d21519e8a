#pragma once

#include "project/EntryLists.h"
#include "project/SharedStringList.h"

namespace veltrix {

// One state of the three entry lists as the undo history keeps it: each list
// shares its storage with the snapshot it was taken beside (`like`) wherever
// the two agree. Empty when it holds no titles.
struct EntrySnapshot {
  SharedStringList Titles;
  SharedStringList Paths;
  SharedStringList Images;

  // `pathsLike`, when given, stands in for like's paths.
  static EntrySnapshot Of(const EntryLists& lists, const EntrySnapshot* like = nullptr,
                          const SharedStringList* pathsLike = nullptr) {
    if (pathsLike == nullptr && like != nullptr) pathsLike = &like->Paths;
    return {SharedStringList::Of(lists.EntryTitles, like ? &like->Titles : nullptr),
            SharedStringList::Of(lists.EntryPaths, pathsLike),
            SharedStringList::Of(lists.EntryImages, like ? &like->Images : nullptr)};
  }
  bool empty() const { return Titles.empty(); }
  void clear() { *this = EntrySnapshot{}; }
  // Makes `lists` equal to the snapshot, touching only where they differ.
  void AssignTo(EntryLists& lists) const {
    Titles.AssignTo(lists.EntryTitles);
    Paths.AssignTo(lists.EntryPaths);
    Images.AssignTo(lists.EntryImages);
  }
  EntryLists Lists() const {
    EntryLists lists;
    AssignTo(lists);
    return lists;
  }
};

}  // namespace veltrix
