#pragma once

// The floors the benchmark scripts measure the program against: the least
// work each of its jobs needs, done plainly by one thread on the same tree.
// Each returns the process exit code: 0 done, 1 when a file or folder could
// not be read or written (named on stderr; the walk goes on).

#include <functional>
#include <string>

namespace veltrix::bench {

// A file met by WalkFiles: its folder, open while the visit lasts, so the
// file is reached without walking its path again.
struct FileInFolder {
  int Folder;                   // descriptor of the folder holding the file
  const std::string& Name;      // the file's name in that folder
  const std::string& Relative;  // its path relative to the root, "/" between segments
};

// Returns false when the file could not be handled (named on stderr).
using FileVisitor = std::function<bool(const FileInFolder& file)>;

// Calls `visit` for every regular file below `root`. Sorted: per folder,
// subfolders first, then names compared with ASCII letters folded, ties
// broken by byte order, each subfolder walked where it stands; otherwise in
// the system's listing order. Links are reported as files and never
// entered. Returns false when a folder could not be read or a visit failed.
bool WalkFiles(const std::string& root, bool sorted, const FileVisitor& visit);

// The floor of a scan: prints every file's relative path, one per line.
int ListTree(const std::string& root, bool sorted);

// The floor of reading titles: reads every .htm and .html file once, whole,
// and finds the text between "<title...>" and "</title" (any case). Prints
// how many pages it read and how many had a title.
int ReadTitles(const std::string& root);

// How the rewrite floor reaches the disk.
enum class RewriteSync {
  None,      // not synced: the file system work itself
  EachPage,  // each page flushed (fsync) before its rename
  Batch,     // writeback started per page; per 128 pages: wait for all, one
             // fsync, the renames; at the end one fsync per folder renamed into
};

// The floor of a page rebuild: reads every .htm and .html file and replaces
// it by the same bytes atomically (temporary file in the same folder with
// the page's permission bits, renamed over the page), synced as `sync` says.
// Changes `root`: run it on a copy.
int RewritePages(const std::string& root, RewriteSync sync);

// `c` with ASCII capital letters made small; every other byte as it is.
inline char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True for a file name ending in ".htm" or ".html", in any case.
bool IsPageName(const std::string& path);

}  // namespace veltrix::bench
