#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// Files and folders a scan leaves out as if they were absent (the Exclude
// setting): glob patterns separated by ";". "*" matches any run of
// characters but "/", "?" one character; letters match in either case
// (ASCII). A pattern without "/" is matched against each file or folder name
// at any depth ("_static", "genindex*.html"); one with "/" against the path
// below the project folder, "/" separated ("api/private"). Blanks around a
// pattern, a leading "/" and a trailing "/" are dropped.
class ExcludePatterns {
 public:
  ExcludePatterns() = default;
  explicit ExcludePatterns(std::string_view patterns);

  bool Empty() const { return names_.empty() && paths_.empty(); }

  // True when the file or folder `name`, at `relativePath` (backslash or "/"
  // separated, the name included), is left out.
  bool Excludes(std::string_view relativePath, std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::string> paths_;
};

// True when `text` matches the glob `pattern` as ExcludePatterns describes.
bool GlobMatches(std::string_view pattern, std::string_view text);

}  // namespace veltrix
