#include <cstdio>
#include <string>

#include "Floor.h"
#include "PageFile.h"

namespace veltrix::bench {

// Not synced: the floor is the file system work itself, the same whether or
// not a program adds durability on top.
int RewritePages(const std::string& root) {
  FileBytes bytes;
  std::size_t pages = 0;
  std::size_t replaced = 0;
  const bool ok = WalkFiles(root, false, [&](const FileInFolder& file) {
    if (!IsPageName(file.Name)) return true;
    ++pages;
    if (!ReadWholeFile(file, bytes) || !ReplaceAtomically(file, bytes)) return false;
    ++replaced;
    return true;
  });
  std::printf("%zu of %zu pages replaced\n", replaced, pages);
  return ok ? 0 : 1;
}

}  // namespace veltrix::bench
