#pragma once

#include <string>
#include <system_error>

#include "project/Project.h"

namespace veltrix {

// The first line of every project file.
inline constexpr const char* ProjectFileHeader = "[Veltrix Project]";

// The project file text: the header line; the output kind's digit followed
// at once by ProjectFolder; then one line per entry, "path,picture,title".
// Every line ends in CR LF. An empty index gives just the two header lines.
std::string ProjectFileText(const Project& project);

// Writes ProjectFileText to `path`, replacing the file atomically. False
// when it could not be written; the old file is then left as it was.
bool SaveProjectFile(const Project& project, const std::string& path);
// The same, telling why it failed (the system's reason).
bool SaveProjectFile(const Project& project, const std::string& path, std::error_code& error);

}  // namespace veltrix
