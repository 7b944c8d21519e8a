#pragma once

#include <string>

namespace veltrix {

// Opens `path` (a file or an address) with the desktop's default program for
// it, without waiting for that program. The path is passed as one argument,
// never through a shell. False when the opener could not be started.
bool OpenWithDefaultProgram(const std::string& path);

// OpenWithDefaultProgram for a file that must open: false as well when
// `path` is not a regular file that can be read.
bool OpenFileWithDefaultProgram(const std::string& path);

}  // namespace veltrix
