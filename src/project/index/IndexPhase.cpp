#include "project/index/IndexPhase.h"

#include <memory>

#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"

namespace veltrix {

void EmptyEntryLists(AppState& state) {
  // The tree may stay on show after the lists are gone.
  ResolveDimming(state.project);
  state.project.Entries.clear();
  for (EntryLists& snapshot : state.project.Undo.Snapshots) snapshot.clear();
}

void ShowLoneRoot(AppState& state) {
  IndexTree& tree = state.project.Index;
  DisableItemCommands(state);
  tree.UncheckedTopics.clear();
  tree.Root = std::make_unique<TreeItem>();
  ++state.project.Revisions.IndexTree;
  tree.Root->Text = state.project.RootCaption;
  tree.Root->Picture = RootPicture(state);
  tree.Root->Bold = true;
  tree.Enabled = false;
}

void EnterIndexPhase(AppState& state) {
  Project& project = state.project;
  project.Undo.UndoCount = 0;
  project.Undo.RedoCount = 0;
  state.commands.Enable(Command::Undo, false);
  state.commands.Enable(Command::Redo, false);

  // A new index: what an earlier check found may be stale, but the scan that
  // has just listed the folder's files knows they exist.
  project.Index.FileChecks.Seed(project.ProjectFolder, project.ScannedFiles);
  // The selection views empty: the folder tree and the file list go, and
  // their views must drop what they showed before anything else runs.
  project.ScannedFiles.clear();
  project.Folders.Root.reset();
  project.Folders.Shown = nullptr;
  project.Files = FileList{};
  ++project.Revisions.FolderTree;
  ++project.Revisions.FileList;

  project.Index.Enabled = true;
  RebuildIndexTree(state);
  ExpandFrom(state, project.Index.Root.get());
  state.ui->SetStatus(0, state.strings[144]);
}

}  // namespace veltrix
