#pragma once

#include <string>
#include <string_view>

namespace veltrix {

enum class PageWriteResult {
  Written,  // the page (or the file its link leads to) now holds the new bytes
  Skipped,  // left alone on purpose: no write permission, or it lies outside the root
  Failed,   // the write itself failed; the old file stays as it was
};

// Replaces an existing page in place, for the tools that rewrite pages of a
// folder (page rebuild, link clearing). `allowedRoot` is the folder being
// processed. The page's real location (symbolic links anywhere in `path`
// resolved) must lie inside the real `allowedRoot`; then that file is
// replaced atomically, keeping its permission bits, so a link to it stays a
// link. A page outside the root, one that is not a regular file, and one
// without write permission (no write bit at all, or not writable by us) are
// skipped and not touched.
PageWriteResult WritePageInPlace(const std::string& path, std::string_view bytes,
                                 const std::string& allowedRoot);

}  // namespace veltrix
