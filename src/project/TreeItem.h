#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrix {

// One item of a tree view kept as core data: the index tree and the folder
// tree both use it, and the window renders it.
struct TreeItem {
  std::string Text;
  std::int64_t Picture = 0;  // normal and selected picture are always equal
  // Index folder items: the picture set their title segment carries, kept
  // because picture 43 (pictures off) no longer tells it; -1 when unknown.
  std::int64_t FolderSet = -1;
  bool Bold = false;
  bool Dimmed = false;  // the "cut" look of an entry whose file is missing
  bool Expanded = false;
  // Index topics from a rebuild: 1 + the topic's position among the paths
  // the rebuild kept for the dimming, while its file is unchecked; else 0.
  std::uint32_t UncheckedEntry = 0;
  TreeItem* Parent = nullptr;
  std::vector<std::unique_ptr<TreeItem>> Children;

  // Frees the descendants without recursion, however deep they nest.
  ~TreeItem();

  bool HasChildren() const { return !Children.empty(); }
  // Inserts a child at `position` (clamped to the end) and returns it.
  TreeItem* InsertChild(std::size_t position, std::string text, std::int64_t picture);
  TreeItem* AppendChild(std::string text, std::int64_t picture) {
    return InsertChild(Children.size(), std::move(text), picture);
  }
  // Inserts an item taken from elsewhere (see TakeChild) and returns it.
  TreeItem* InsertChild(std::size_t position, std::unique_ptr<TreeItem> child);
  // Removes the child at `position` with its descendants and returns it
  // (null when there is none); its Parent becomes null.
  std::unique_ptr<TreeItem> TakeChild(std::size_t position);

  // Position among the parent's children; 0 for a root. Constant time while
  // children change only through InsertChild and TakeChild, which keep each
  // child's position; a position made stale otherwise is found again.
  std::size_t IndexInParent() const;
  TreeItem* NextSibling() const;
  TreeItem* PreviousSibling() const;

 private:
  // Renumbers the children from `first` on.
  void NumberChildren(std::size_t first);
  mutable std::size_t row_ = 0;
};

}  // namespace veltrix
