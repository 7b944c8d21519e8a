#include "projectfile/ProjectFileWriter.h"

#include <algorithm>

#include "platform/Files.h"

namespace veltrix {

std::string ProjectFileText(const Project& project) {
  const EntryLists& entries = project.Entries;
  const std::size_t count =
      std::min({entries.EntryTitles.size(), entries.EntryPaths.size(), entries.EntryImages.size()});
  // Sized once: a large project's text is as big as its entry lists.
  std::size_t size = std::string_view(ProjectFileHeader).size() + project.ProjectFolder.size() + 5;
  for (std::size_t i = 0; i < count; ++i) {
    size += entries.EntryPaths[i].size() + entries.EntryImages[i].size() +
            entries.EntryTitles[i].size() + 4;
  }
  std::string text;
  text.reserve(size);
  text += ProjectFileHeader;
  text += "\r\n";
  const int kind = static_cast<int>(project.Output);
  text += kind >= 1 && kind <= 3 ? static_cast<char>('0' + kind) : '4';
  text += project.ProjectFolder;
  text += "\r\n";
  for (std::size_t i = 0; i < count; ++i) {
    text += entries.EntryPaths[i];
    text += ',';
    text += entries.EntryImages[i];
    text += ',';
    text += entries.EntryTitles[i];
    text += "\r\n";
  }
  return text;
}

bool SaveProjectFile(const Project& project, const std::string& path) {
  return WriteFileAtomically(path, ProjectFileText(project));
}

}  // namespace veltrix
