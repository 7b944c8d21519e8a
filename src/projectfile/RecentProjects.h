#pragma once

#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace veltrix {

// Makes `path` the newest recent project file (PathFile1): an entry equal to
// it (exact comparison) moves up, the others keep their order and the oldest
// falls out; then CleanRecentProjects.
void AddRecentProject(Settings& settings, const std::string& path);

// Keeps the entries that are set, name an existing file and differ from every
// entry before them, moved up in their order; the rest become empty.
void CleanRecentProjects(Settings& settings);

// The caption of a recent-project menu item. A path of at most 50
// characters is shown whole. Otherwise, with N its file name, D its folder
// part (ending in the separator) and k its number of separators: a name of
// more than 30 characters in a folder part of 32 or more gives the first 30
// characters of D and "...<sep>..." (when those 30 hold fewer than k
// separators, else "...") with N's last 31; a shorter name in such a folder
// part gives D's first (|D| - |N| - 12) characters, "...", the separator
// and N; a long name in a folder part of at most 30 gives D, "..." and N's
// last 31; any other path is shown whole.
std::string ShortenForMenu(std::string_view path);

}  // namespace veltrix
