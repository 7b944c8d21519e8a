#pragma once

#include <string>
#include <string_view>

#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// The names a generation run writes into the project folder, all derived
// from the three output name settings and the output kind; every reader of
// those names asks this value instead of joining them itself. Names are plain
// names relative to the project folder; an output the kind does not write is
// empty.
struct OutputNames {
  // From the names as `settings` holds them now (a run strips their
  // extensions first: see PrepareOutputNames).
  OutputNames(const Settings& settings, OutputKind kind);

  // The names the next run will write: the settings' names without their
  // extensions, as that run's first step leaves them.
  static OutputNames ForNextRun(const Settings& settings, OutputKind kind);

  OutputKind Kind;
  // The index page: IndexFileName + ".html" for the page kinds,
  // FramesetFileName + "-index.html" for the frameset.
  std::string IndexPage;
  // The frameset page, FramesetFileName + ".html" (frameset only).
  std::string FramesetPage;
  // The HHC, HhcFileName + ".hhc", and beside it the help project,
  // HhcFileName + ".hhp", its keyword index ".hhk" and the compiled help
  // ".chm" (HHC kinds only; the last three are written with Chm on).
  std::string Hhc;
  std::string Hhp;
  std::string Hhk;
  std::string Chm;
  // The base name of the index page's files folder: IndexFileName, or
  // FramesetFileName + "-index" for the frameset.
  std::string PictureBase;
  // The index page's files folder, PictureBase + "_files" (no separator).
  std::string FilesFolder;
  // The frameset page's own files folder, FramesetFileName + "_files", which
  // an overwritten frameset loses (frameset only).
  std::string FramesetFilesFolder;
  // The files folder's address seen from the index page: FilesFolder + "/".
  std::string ImagePrefix;
  // The file a person opens: the index page for the page kinds, the frameset
  // page for the frameset, none for the HHC alone.
  std::string OutputFile;

  // True when `relativePath` (backslash-separated, relative to the project
  // folder) is one of the files this kind writes or lies in one of its files
  // folders. Compared exactly, as the run names them.
  bool IsOwnOutput(std::string_view relativePath) const;
};

}  // namespace veltrix
