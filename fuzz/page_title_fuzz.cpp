// libFuzzer target for the title search on a page text. Built with
// VELTRIX_FUZZ=ON (fuzz/run.sh).
//
// Input: one flag byte, then the relative path up to the first NUL, then the
// page. Checks that the result is the path or the path's folder part followed
// by a non-empty, cleaned title, and never longer than page plus path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "generate/PageTitle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t nul = rest.find('\0');
  std::string path(rest.substr(0, nul == std::string_view::npos ? 0 : nul));
  const std::string_view page = nul == std::string_view::npos ? rest : rest.substr(nul + 1);
  // Script pages take their own path through the search; make them common.
  if ((flags & 4) != 0) path += (flags & 8) != 0 ? ".php3" : ".phtml";

  const bool useTitle = (flags & 1) != 0;
  const bool useHead = (flags & 2) != 0;
  const std::string title = veltrix::PageTitleFromText(page, path, useTitle, useHead);

  if (title.size() > page.size() + path.size()) std::abort();
  if (title != path) {
    const std::size_t slash = path.rfind('\\');
    const std::size_t folder = slash == std::string::npos ? 0 : slash + 1;
    if (title.compare(0, folder, path, 0, folder) != 0) std::abort();
    const std::string_view found = std::string_view(title).substr(folder);
    if (found.empty() || found.find_first_of("\r\n\\") != std::string_view::npos) std::abort();
    if (!useTitle && !useHead) std::abort();
  }

  const std::string digits = veltrix::AddFolderDigits(title, flags >> 4);
  if (digits.size() < title.size()) std::abort();
  return 0;
}
