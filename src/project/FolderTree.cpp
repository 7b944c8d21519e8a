/*
 * Recomputes the folder tree's pictures from the state codes in ScannedFiles. Every folder picture
 * is first reset. Then each selected file's folder path is followed down from the root, marking
 * each folder it reaches. A per-item cache of child names is built lazily, so each item's children
 * are indexed once. The shown folder's picture is decided last, from what the walk left on it.
 */
#include "project/FolderTree.h"

#include <unordered_map>
#include <unordered_set>

#include "project/Classification.h"
#include "project/StateCodes.h"

namespace veltrix {
namespace {

void ForEachItem(TreeItem* item, const auto& visit) {
  visit(item);
  for (auto& child : item->Children) ForEachItem(child.get(), visit);
}

}  // namespace

void MarkFolderTree(Project& project) {
  TreeItem* root = project.Folders.Root.get();
  if (root == nullptr) return;
  TreeItem* shown = project.Folders.Shown != nullptr ? project.Folders.Shown : root;

  ForEachItem(root, [](TreeItem* item) {
    // Only pictures 0, 2 and 3 fall back to 1; any other picture value is left untouched.
    if (item->Picture == 0 || item->Picture == 2 || item->Picture == 3) item->Picture = 1;
  });

  // Each folder is followed once, whatever the number of selected files in it.
  std::unordered_map<const TreeItem*, std::unordered_map<std::string_view, TreeItem*>> children;
  auto childNamed = [&children](TreeItem* item, std::string_view name) -> TreeItem* {
    auto [slot, created] = children.try_emplace(item);
    if (created) {
      // The first child with a given text is the one found.
      for (auto& child : item->Children) slot->second.try_emplace(child->Text, child.get());
    }
    const auto found = slot->second.find(name);
    return found == slot->second.end() ? nullptr : found->second;
  };
  std::unordered_set<std::string_view> followedFolders;
  std::string_view lastFolder;
  bool anySelected = false;
  for (const std::string& element : project.ScannedFiles) {
    if (element.empty() || element[0] != StateCode::Selected) continue;
    anySelected = true;
    const std::string_view folderPart = FolderPart(std::string_view(element).substr(1));
    // Files of a folder stand together: most repeat the folder just followed.
    if (folderPart == lastFolder) continue;
    lastFolder = folderPart;
    // A folder met again after other folders in between is still followed only once.
    if (!followedFolders.insert(folderPart).second) continue;
    TreeItem* item = root;
    std::string_view rest = folderPart;
    // A path such as a\b descends root, then a, then b; a part with no child of that text ends the
    // descent.
    while (!rest.empty()) {
      const std::size_t slash = rest.find('\\');
      item = childNamed(item, rest.substr(0, slash));
      if (item == nullptr) break;
      if (item->Picture == 1) item->Picture = 3;
      rest.remove_prefix(slash + 1);
    }
  }
  // The root counts as soon as any file is selected, including files directly in the project
  // folder whose folder part is empty.
  if (anySelected) root->Picture = 3;
  // A shown folder marked 3 during the walk becomes 2; any other picture becomes 0.
  shown->Picture = shown->Picture == 3 ? 2 : 0;
}

}  // namespace veltrix
