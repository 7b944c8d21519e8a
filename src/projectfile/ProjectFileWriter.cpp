/*
 * Builds the project file text once and hands it out in pieces, so ProjectFileText gathers the
 * pieces into one string and SaveProjectFile streams them into an atomic file replacement. The
 * order is always the header line, then the output digit joined to the folder, then one
 * "path,picture,title" line per entry.
 */
#include "projectfile/ProjectFileWriter.h"

#include <algorithm>

#include "platform/StreamedReplacement.h"

namespace veltrix {
namespace {

// Hands the project file text to `put` in pieces of about `pieceSize` bytes,
// so a large index is never held twice in memory.
template <typename Put>
void ProduceProjectFileText(const Project& project, std::size_t pieceSize, Put&& put) {
  const EntryLists& entries = project.Entries;
  // Only as many entries are written as the shortest of the three lists holds, so an entry that
  // lacks a field in any list is left out.
  const std::size_t count =
      std::min({entries.EntryTitles.size(), entries.EntryPaths.size(), entries.EntryImages.size()});
  std::string piece;
  // The slack beyond pieceSize leaves room for the line that pushes a piece past its limit.
  piece.reserve(pieceSize + 4096);
  piece += ProjectFileHeader;
  piece += "\r\n";
  const int kind = static_cast<int>(project.Output);
  // Kinds 1 to 3 keep their own digit and any other value is written as '4', so the digit always
  // falls in the 1 to 4 range the reader accepts.
  piece += kind >= 1 && kind <= 3 ? static_cast<char>('0' + kind) : '4';
  piece += project.ProjectFolder;
  piece += "\r\n";
  for (std::size_t i = 0; i < count; ++i) {
    piece += entries.EntryPaths[i];
    piece += ',';
    piece += entries.EntryImages[i];
    piece += ',';
    piece += entries.EntryTitles[i];
    piece += "\r\n";
    if (piece.size() >= pieceSize) {
      // When put returns false, writing stops there and the remaining entries and the last piece
      // are never handed over.
      if (!put(std::string_view(piece))) return;
      piece.clear();
    }
  }
  put(std::string_view(piece));
}

}  // namespace

std::string ProjectFileText(const Project& project) {
  std::string text;
  ProduceProjectFileText(project, 1 << 16, [&](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

bool SaveProjectFile(const Project& project, const std::string& path) {
  std::error_code ignored;
  return SaveProjectFile(project, path, ignored);
}

bool SaveProjectFile(const Project& project, const std::string& path, std::error_code& error) {
  error = ReplaceFileAtomicallyStreamed(
      path, [&](const AppendBytes& append) { ProduceProjectFileText(project, 1 << 16, append); });
  return !error;
}

}  // namespace veltrix
