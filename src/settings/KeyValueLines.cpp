#include "settings/KeyValueLines.h"

#include <algorithm>

#include "base/Text.h"

namespace veltrix {

KeyValueLines::KeyValueLines(std::string_view bytes, const std::vector<std::string>& wantedKeys) {
  std::size_t longestKey = 0;
  for (const std::string& key : wantedKeys) {
    found_.emplace(ToLowerAscii(key), Found{});
    // The longest wanted key limits how far into each line '=' is sought.
    longestKey = std::max(longestKey, key.size());
  }
  noLines_ = bytes.empty();

  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);

    // Keys are short; a line whose "=" comes later cannot name one.
    const std::size_t equals = line.substr(0, longestKey + 1).find('=');
    if (equals != std::string_view::npos) {
      auto entry = found_.find(ToLowerAscii(line.substr(0, equals)));
      if (entry != found_.end()) {
        Found& found = entry->second;
        const std::string_view value = line.substr(equals + 1);
        // Only the first value is kept, and later lines with the same key leave it unchanged.
        if (!found.HasValue) {
          found.HasValue = true;
          found.Value = value;
        }
        // Once a key appears on a line after the first, LaterValue is filled from that line. If
        // the key first appears on a later line, both fields get the same value.
        if (!found.HasLaterValue && lineNumber > 0) {
          found.HasLaterValue = true;
          found.LaterValue = value;
        }
      }
    }

    ++lineNumber;
    // CR LF counts as a single line end, while a lone CR or a lone LF each end a line, so "a\r\rb"
    // holds an empty line that is still counted.
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
        bytes[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
}

const std::string* KeyValueLines::Find(std::string_view key) const {
  const auto entry = found_.find(ToLowerAscii(key));
  if (entry == found_.end() || !entry->second.HasValue) return nullptr;
  return &entry->second.Value;
}

const std::string* KeyValueLines::FindAfterFirstLine(std::string_view key) const {
  const auto entry = found_.find(ToLowerAscii(key));
  if (entry == found_.end() || !entry->second.HasLaterValue) return nullptr;
  return &entry->second.LaterValue;
}

std::string KeyValueLines::Value(std::string_view key) const {
  const std::string* value = Find(key);
  return value != nullptr ? *value : std::string();
}

}  // namespace veltrix
