#pragma once

#include <sys/types.h>

#include <string>

namespace veltrix::bench {

// Reads the whole file at `path` into `bytes` (reusing its storage); on
// success `mode` holds its permission bits. Names the failure on stderr.
bool ReadWholeFile(const std::string& path, std::string& bytes, mode_t& mode);

}  // namespace veltrix::bench
