/*
 * Keeps the recent-project list in settings.PathFile and makes menu captions for it.
 * AddRecentProject moves a path to the front and then calls CleanRecentProjects, which packs the
 * set, existing and distinct entries into the leading slots.
 */
#include "projectfile/RecentProjects.h"

#include <algorithm>

#include "platform/Files.h"

namespace veltrix {

void AddRecentProject(Settings& settings, const std::string& path) {
  auto& files = settings.PathFile;
  // When the path is already the newest entry, the function returns at once, so the list is not
  // cleaned in that case.
  if (files[0] == path) return;
  // The entry equal to the path leaves its place; without one the oldest does.
  std::size_t leaving = files.size() - 1;
  // The search skips the last slot, since a match there leaves the same slot as the oldest. For
  // example, [A,B,C,D] with C gives leaving 2 and then [C,A,B,D], and with E it gives [E,A,B,C].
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
  // A case-sensitive match counts as a duplicate, and the first occurrence is kept. Slots left
  // unfilled stay empty.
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

std::string ShortenForMenu(std::string_view path) {
  if (path.size() <= 50) return std::string(path);
  const char separator = NativeSeparator();
  // When the path has no separator, the folder part is empty and the whole path is the name.
  const std::size_t cut = path.rfind(separator);
  std::string folder(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
  std::string name(cut == std::string_view::npos ? path : path.substr(cut + 1));
  const auto lastOfName = [&] {
    return name.substr(name.size() - std::min<std::size_t>(31, name.size()));
  };

  if (name.size() > 30 && folder.size() >= 32) {
    const auto separators =
        static_cast<std::size_t>(std::count(path.begin(), path.end(), separator));
    folder.resize(30);
    const auto kept = static_cast<std::size_t>(std::count(folder.begin(), folder.end(), separator));
    name = (kept < separators ? std::string("...") + separator + "..." : "...") + lastOfName();
  } else if (name.size() <= 30 && folder.size() >= 32) {
    // For example, a 40-character folder part and a 10-character name keep 18 folder characters.
    // Adding "...", the separator and the name gives 32 characters.
    const std::size_t keep =
        folder.size() > name.size() + 12 ? folder.size() - name.size() - 12 : 0;
    folder = folder.substr(0, keep) + "...";
    name = separator + name;
  } else if (name.size() > 30 && folder.size() <= 30) {
    name = "..." + lastOfName();
  }
  return folder + name;
}

}  // namespace veltrix
