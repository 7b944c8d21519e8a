#include "project/index/IndexTree.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "project/index/IndexSelection.h"
#include "project/index/TitlePath.h"

namespace veltrix {

std::int64_t ClosedFolderPicture(const Settings& settings, std::int64_t set) {
  return settings.UseImage ? 2 * set : FolderPictureImageOff;
}

std::int64_t RootPicture(const Settings& settings) {
  return ClosedFolderPicture(settings, settings.ImageFolders);
}

std::int64_t OpenFolderPicture(const Settings& settings, std::int64_t picture) {
  if (!settings.UseImage) return FolderPictureImageOff;
  const std::int64_t odd = ((picture % 2) + 2) % 2;  // 0 or 1, also below zero
  return picture - odd + 1;
}

TreeItem* FolderLookup::Find(const TreeItem* parent, std::string_view text) {
  Parent& known = parents_[parent];
  if (known.last != nullptr && known.last->Text == text) return known.last;
  if (!known.byText) {
    // The parent may have children already; the first of each text is the
    // one a linear search would return.
    known.byText = std::make_unique<std::unordered_map<std::string_view, TreeItem*>>();
    for (const auto& child : parent->Children) known.byText->try_emplace(child->Text, child.get());
  }
  const auto found = known.byText->find(text);
  if (found == known.byText->end()) return nullptr;
  known.last = found->second;
  return found->second;
}

void FolderLookup::Added(TreeItem* child) {
  if (parents_.empty()) return;  // a flat list never asks
  const auto known = parents_.find(child->Parent);
  if (known != parents_.end() && known->second.byText) {
    known->second.byText->try_emplace(child->Text, child);
  }
}

TreeItem* FindOrAddFolderItem(const Settings& settings, TreeItem* parent, std::string_view segment,
                              FolderLookup* lookup) {
  std::int64_t set = settings.ImageFolders;
  if (segment.size() > 1) {
    set = IsDigit(segment.front()) ? segment.front() - '0' : 0;
    segment.remove_prefix(1);
  }
  if (parent->HasChildren()) {
    TreeItem* found = nullptr;
    if (lookup != nullptr) {
      found = lookup->Find(parent, segment);
    } else {
      for (const auto& child : parent->Children) {
        if (child->Text == segment) {
          found = child.get();
          break;
        }
      }
    }
    if (found != nullptr) return found;
  }
  TreeItem* item = parent->AppendChild(std::string(segment), ClosedFolderPicture(settings, set));
  item->FolderSet = set;
  if (lookup != nullptr) lookup->Added(item);
  return item;
}

namespace {

// The last step of InsertEntryItem: `title` (no folder segments left) as a
// new last child of `parent`.
TreeItem* AppendEntryItem(const Settings& settings, TreeItem* parent, std::string_view title,
                          std::int64_t picture, bool topic, FolderLookup* lookup) {
  const bool useImage = settings.UseImage;
  std::int64_t itemPicture = 0;
  if (topic) {
    itemPicture = useImage ? picture : TopicPictureImageOff;
  } else {
    itemPicture = useImage ? parent->Picture : FolderPictureImageOff;
  }
  TreeItem* item = parent->AppendChild(std::string(title), itemPicture);
  if (!topic) item->FolderSet = parent->FolderSet;
  if (lookup != nullptr) lookup->Added(item);
  return item;
}

// The folder items the entry inserted last went through, with the segments
// that led to each. Entries come in display order, so the next one mostly
// shares its leading segments, and the same segment below the same parent
// finds the same item again: children are only appended meanwhile, so the
// first child of that text stays the first.
class FolderChain {
 public:
  // The topic item for `titlePath` below `root`, as InsertEntryItem(root,
  // titlePath, picture, topic) would add it. The chain keeps views into
  // `titlePath` until the next call.
  TreeItem* Insert(const Settings& settings, TreeItem* root, std::string_view titlePath,
                   std::int64_t picture, FolderLookup& lookup) {
    TreeItem* parent = root;
    std::size_t depth = 0;
    bool shared = true;
    for (std::size_t slash = titlePath.find('\\'); slash != std::string_view::npos;
         slash = titlePath.find('\\'), ++depth) {
      const std::string_view segment = titlePath.substr(0, slash);
      titlePath.remove_prefix(slash + 1);
      if (shared && depth < segments_.size() && segments_[depth] == segment) {
        parent = folders_[depth];
        continue;
      }
      shared = false;
      parent = FindOrAddFolderItem(settings, parent, segment, &lookup);
      segments_.resize(depth);
      folders_.resize(depth);
      segments_.push_back(segment);
      folders_.push_back(parent);
    }
    segments_.resize(depth);
    folders_.resize(depth);
    return AppendEntryItem(settings, parent, titlePath, picture, true, &lookup);
  }

 private:
  std::vector<std::string_view> segments_;
  std::vector<TreeItem*> folders_;
};

}  // namespace

TreeItem* InsertEntryItem(const Settings& settings, TreeItem* parent, std::string_view titlePath,
                          std::int64_t picture, bool topic, FolderLookup* lookup) {
  for (std::size_t slash = titlePath.find('\\'); slash != std::string_view::npos;
       slash = titlePath.find('\\')) {
    parent = FindOrAddFolderItem(settings, parent, titlePath.substr(0, slash), lookup);
    titlePath.remove_prefix(slash + 1);
  }
  return AppendEntryItem(settings, parent, titlePath, picture, topic, lookup);
}

namespace {

// Keeps the entry paths for the dimming of the topics a rebuild makes,
// sharing what the previous source or the newest snapshot holds of them.
void KeepDimmingSource(Project& project) {
  DimmingSource& source = project.Index.Dimming;
  const SharedStringList& newest = project.Undo.Snapshots[0].Paths;
  const SharedStringList* like = !source.Paths.empty() ? &source.Paths
                                 : !newest.empty()     ? &newest
                                                       : nullptr;
  SharedStringList paths = SharedStringList::Of(project.Entries.EntryPaths, like);
  source = DimmingSource{};
  source.Folder = project.ProjectFolder;
  source.Paths = std::move(paths);
}

// Marks `topic`, made for entry `entry`, as unchecked.
void AwaitDimming(DimmingSource& source, TreeItem* topic, std::size_t entry) {
  // Past what the mark can hold (never in practice) the topic is not dimmed.
  if (entry >= std::numeric_limits<std::uint32_t>::max()) return;
  topic->UncheckedEntry = static_cast<std::uint32_t>(entry + 1);
  ++source.Unchecked;
}

}  // namespace

void RebuildIndexTree(Project& project, const Settings& settings) {
  DisableItemCommands(project);
  // The dimming shows the disk as it is now: files may have come or gone
  // since the last rebuild.
  project.Index.FileChecks.Forget();
  KeepDimmingSource(project);
  DimmingSource& dimming = project.Index.Dimming;
  project.Index.Root = std::make_unique<TreeItem>();
  ++project.Revisions.IndexTree;
  TreeItem* root = project.Index.Root.get();
  root->Text = project.RootCaption;
  root->Picture = RootPicture(settings);
  root->Bold = true;

  const EntryLists& entries = project.Entries;
  FolderLookup lookup;
  FolderChain chain;
  for (std::size_t i = 0; i < entries.EntryTitles.size(); ++i) {
    // The lists are parallel; a short list reads as empty elements rather
    // than past its end.
    const std::string_view image =
        i < entries.EntryImages.size() ? std::string_view(entries.EntryImages[i]) : "";
    TreeItem* topic =
        chain.Insert(settings, root, entries.EntryTitles[i], ParsePictureNumber(image), lookup);
    AwaitDimming(dimming, topic, i);
  }
  if (dimming.Unchecked == 0) dimming = DimmingSource{};
}

void ResolveItemDimming(Project& project, TreeItem* item) {
  if (item == nullptr || item->UncheckedEntry == 0) return;
  DimmingSource& source = project.Index.Dimming;
  const std::size_t entry = item->UncheckedEntry - 1;
  item->UncheckedEntry = 0;
  // The lists are parallel; a short list reads as empty elements.
  const std::string_view path = entry < source.Paths.size() ? source.Paths[entry] : "";
  if (!project.Index.FileChecks.Exists(source.Folder, path)) item->Dimmed = true;
  // Once every topic is checked the paths are no longer needed.
  if (source.Unchecked > 0 && --source.Unchecked == 0) source = DimmingSource{};
}

void ResolveDimming(Project& project) {
  TreeItem* root = project.Index.Root.get();
  if (root == nullptr || project.Index.Dimming.Unchecked == 0) return;
  // Without recursion: a title from a project file may nest thousands of levels.
  std::vector<TreeItem*> pending{root};
  while (!pending.empty() && project.Index.Dimming.Unchecked > 0) {
    TreeItem* item = pending.back();
    pending.pop_back();
    ResolveItemDimming(project, item);
    // In list order, so the checks go through each folder once.
    for (auto child = item->Children.rbegin(); child != item->Children.rend(); ++child) {
      pending.push_back(child->get());
    }
  }
}

namespace {

// Without recursion: a title from a project file may nest thousands of levels.
void ExpandItem(const Settings& settings, TreeItem* item) {
  std::vector<TreeItem*> pending{item};
  while (!pending.empty()) {
    TreeItem* next = pending.back();
    pending.pop_back();
    if (!next->HasChildren()) continue;
    next->Expanded = true;
    next->Picture = OpenFolderPicture(settings, next->Picture);
    for (const auto& child : next->Children) {
      if (child->HasChildren()) pending.push_back(child.get());
    }
  }
}

}  // namespace

void ExpandFrom(Project& project, const Settings& settings, TreeItem* item) {
  if (item == nullptr) return;
  ++project.Revisions.IndexTree;
  if (item->Parent == nullptr) {
    ExpandItem(settings, item);
    return;
  }
  // Walk the siblings by position: NextSibling() would search the parent's
  // children for every step.
  const auto& siblings = item->Parent->Children;
  for (std::size_t i = item->IndexInParent(); i < siblings.size(); ++i) {
    ExpandItem(settings, siblings[i].get());
  }
}

}  // namespace veltrix
