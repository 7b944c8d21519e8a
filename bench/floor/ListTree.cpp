#include <cstdio>
#include <string>

#include "Floor.h"

namespace veltrix::bench {

int ListTree(const std::string& root, bool sorted) {
  // Written in large blocks, as a program printing a listing would.
  std::string out;
  const bool ok = WalkFiles(root, sorted, [&](const FileInFolder& file) {
    out += file.Relative;
    out += '\n';
    if (out.size() >= (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
    return true;
  });
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 && ok ? 0 : 1;
}

}  // namespace veltrix::bench
