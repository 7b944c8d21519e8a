#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrix {

// Changes to one section of an INI text.
struct IniSectionUpdate {
  std::string Section;
  std::vector<std::pair<std::string, std::string>> Values;  // key, value; in writing order
  std::vector<std::string> DeletedKeys;
};

// The INI text `existing` with `update` applied, every line ending in CR LF.
// In the first section of that name (ASCII case-insensitive): a key's first
// line is replaced in place by "Key=value", further lines of the same key in
// the section are dropped, and keys without a line are added after the
// section's last non-blank line. Lines of deleted keys are removed from the
// section. A missing section is appended at the end. Everything else (other
// sections, unknown keys, comments) stays as it was.
//
// A value cannot span lines: it is cut at its first CR or LF, so no value can
// add lines of its own to the file.
std::string UpdateIniSection(std::string_view existing, const IniSectionUpdate& update);

}  // namespace veltrix
