#pragma once

#include "settings/Settings.h"

namespace veltrix {

// Makes `path` the newest recent project file (PathFile1): an entry equal to
// it (exact comparison) moves up, the others keep their order and the oldest
// falls out; then CleanRecentProjects.
void AddRecentProject(Settings& settings, const std::string& path);

// Keeps the entries that are set, name an existing file and differ from every
// entry before them, moved up in their order; the rest become empty.
void CleanRecentProjects(Settings& settings);

}  // namespace veltrix
