/*
 * Derives every output name a generation run writes from the three name settings and the output
 * kind. The constructor fills only the names that kind writes. ForNextRun strips the extensions
 * first. IsOwnOutput checks a relative path against the result.
 */
#include "project/OutputNames.h"

#include "base/Extension.h"

namespace veltrix {
namespace {

// The separator check keeps "x_files2\a" out of folder "x_files"; an empty folder never matches.
bool InFolder(std::string_view relativePath, std::string_view folder) {
  return !folder.empty() && relativePath.size() > folder.size() &&
         relativePath.substr(0, folder.size()) == folder && relativePath[folder.size()] == '\\';
}

}  // namespace

// Frameset with FramesetFileName "toc" gives IndexPage "toc-index.html", FramesetPage "toc.html",
// FilesFolder "toc-index_files" and FramesetFilesFolder "toc_files".
OutputNames::OutputNames(const Settings& s, OutputKind kind) : Kind(kind) {
  // An empty name writes nothing: the run refuses it (messages 061-063).
  if (kind == OutputKind::Frameset && !s.FramesetFileName.empty()) {
    PictureBase = s.FramesetFileName + "-index";
    IndexPage = PictureBase + ".html";
    FramesetPage = s.FramesetFileName + ".html";
    FramesetFilesFolder = s.FramesetFileName + "_files";
    OutputFile = FramesetPage;
  } else if (IsPageKind(kind) && !s.IndexFileName.empty()) {
    PictureBase = s.IndexFileName;
    IndexPage = PictureBase + ".html";
    OutputFile = IndexPage;
  }
  if (!PictureBase.empty()) {
    FilesFolder = PictureBase + "_files";
    ImagePrefix = FilesFolder + "/";
  }
  // Independent of the page branch, so HhcAndPage fills both the page names and these four.
  if (IsHhcKind(kind) && !s.HhcFileName.empty()) {
    Hhc = s.HhcFileName + ".hhc";
    Hhp = s.HhcFileName + ".hhp";
    Hhk = s.HhcFileName + ".hhk";
    Chm = s.HhcFileName + ".chm";
  }
}

OutputNames OutputNames::ForNextRun(const Settings& settings, OutputKind kind) {
  // A default Settings with only the three names set; the constructor reads no other field.
  Settings names;
  names.IndexFileName = WithoutExtension(settings.IndexFileName);
  names.FramesetFileName = WithoutExtension(settings.FramesetFileName);
  names.HhcFileName = WithoutExtension(settings.HhcFileName);
  return OutputNames(names, kind);
}

bool OutputNames::IsOwnOutput(std::string_view relativePath) const {
  // Empty names are skipped so that an output the kind does not write never matches.
  for (const std::string* file : {&IndexPage, &FramesetPage, &Hhc, &Hhp, &Hhk, &Chm}) {
    if (!file->empty() && relativePath == *file) return true;
  }
  return InFolder(relativePath, FilesFolder) || InFolder(relativePath, FramesetFilesFolder);
}

}  // namespace veltrix
