#pragma once

#include <QDir>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/AppState.h"
#include "app/FolderCommands.h"
#include "app/IndexingCommands.h"
#include "generate/IndexBuilder.h"
#include "project/FolderScan.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix::testing {

// The state a window would own, with the program folder on the resources
// (the Images pictures) and a private copy of the sample site to open.
struct ViewsState {
  RecordingUi ui;
  AppState state{ui};
  TempFolder site;

  ViewsState() {
    state.ProgramFolder = VELTRIX_RESOURCES_DIR "/";
    std::filesystem::copy(VELTRIX_SAMPLE_SITE, site.path(),
                          std::filesystem::copy_options::recursive);
  }

  void OpenSampleSite() { OpenFolder(state, site.Folder()); }

  // Ticks every eligible file and creates the index from them.
  void CreateIndexOfAllPages() {
    for (std::string& element : state.project.ScannedFiles) {
      if (element[0] == '0') element[0] = '1';
    }
    CreateIndexingProject(state);
  }

  // Marks every aspect changed, as a core call that touched them would.
  void Changed() {
    ViewRevisions& r = state.project.Revisions;
    for (std::uint64_t* counter : {&r.IndexTree, &r.IndexSelection, &r.FolderTree, &r.FileList,
                                   &r.AddressBar, &r.Options, &r.Commands, &r.Captions}) {
      ++*counter;
    }
  }
};

// Saves what `widget` shows as grabs/<name>.png in the build folder, for a
// person to look at.
inline void SaveGrab(QWidget* widget, const QString& name) {
  QDir().mkpath(QStringLiteral(VELTRIX_GRAB_DIR));
  widget->grab().save(QStringLiteral(VELTRIX_GRAB_DIR "/") + name + QStringLiteral(".png"));
}

}  // namespace veltrix::testing
