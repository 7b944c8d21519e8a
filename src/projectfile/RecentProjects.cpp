#include "projectfile/RecentProjects.h"

#include <algorithm>

#include "platform/Files.h"

namespace veltrix {

void AddRecentProject(Settings& settings, const std::string& path) {
  auto& files = settings.PathFile;
  if (files[0] == path) return;
  // The entry equal to the path leaves its place; without one the oldest does.
  std::size_t leaving = files.size() - 1;
  for (std::size_t i = 1; i + 1 < files.size(); ++i) {
    if (files[i] == path) {
      leaving = i;
      break;
    }
  }
  std::move_backward(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(leaving),
                     files.begin() + static_cast<std::ptrdiff_t>(leaving) + 1);
  files[0] = path;
  CleanRecentProjects(settings);
}

void CleanRecentProjects(Settings& settings) {
  auto& files = settings.PathFile;
  std::array<std::string, 4> kept;
  std::size_t count = 0;
  for (const std::string& file : files) {
    if (file.empty() || !FileExists(file)) continue;
    if (std::find(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(count), file) !=
        kept.begin() + static_cast<std::ptrdiff_t>(count)) {
      continue;
    }
    kept[count++] = file;
  }
  files = kept;
}

}  // namespace veltrix
