#include "project/index/IndexPhase.h"

#include <memory>

#include "i18n/StringSlots.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"

namespace veltrix {

void EmptyEntryLists(Project& project) {
  // The tree may stay on show after the lists are gone: its dimming has its
  // own copy of the paths.
  project.Entries.clear();
  for (EntrySnapshot& snapshot : project.Undo.Snapshots) snapshot.clear();
}

void ShowLoneRoot(Project& project, const Settings& settings) {
  IndexTree& tree = project.Index;
  DisableItemCommands(project);
  tree.Dimming = DimmingSource{};
  tree.Root = std::make_unique<TreeItem>();
  ++project.Revisions.IndexTree;
  tree.Root->Text = project.RootCaption;
  tree.Root->Picture = RootPicture(settings);
  tree.Root->Bold = true;
  tree.Enabled = false;
}

void EnterIndexPhase(Project& project, const Settings& settings, const InterfaceStrings& strings,
                     Ui& ui) {
  project.Undo.UndoCount = 0;
  project.Undo.RedoCount = 0;

  // The selection views empty: the folder tree and the file list go, and
  // their views must drop what they showed before anything else runs.
  project.ScannedFiles.clear();
  project.Folders.Root.reset();
  project.Folders.Shown = nullptr;
  project.Files = FileList{};
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;

  project.Index.Enabled = true;
  RebuildIndexTree(project, settings);
  ExpandFrom(project, settings, project.Index.Root.get());
  ui.SetStatus(StatusPanel::Path, strings[Slot::FilePath]);
}

void DisableOptionControls(Project& project, ControlStates& controls) {
  controls.TypeBoxes.fill(false);
  controls.FilterButton = false;
  controls.IndexingRadios = false;
  controls.OutputRadios = false;
  ++project.Revisions.Options;
}

}  // namespace veltrix
