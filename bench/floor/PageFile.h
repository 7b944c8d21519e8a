#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "Floor.h"

namespace veltrix::bench {

// The bytes of one file, in storage reused from file to file: it only grows,
// and is never cleared, so reading costs no more than the read itself.
struct FileBytes {
  std::vector<char> Storage;
  std::size_t Size = 0;
  mode_t Mode = 0;  // the file's permission bits

  std::string_view View() const { return {Storage.data(), Size}; }
};

// Reads the whole of `file` into `bytes`. Names the failure on stderr.
bool ReadWholeFile(const FileInFolder& file, FileBytes& bytes);

// Replaces `file` by `bytes` with its permission bits: a temporary beside it
// (fsynced first when `flush`) renamed over it; on failure the file stays and
// the temporary goes. Names the failure on stderr.
bool ReplaceAtomically(const FileInFolder& file, const FileBytes& bytes, bool flush);

}  // namespace veltrix::bench
