#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veltrix {

// The key=value lines of a settings or language file, looked up the way both
// are read: the value of a key is the rest of the first line that begins with
// the key and "=", the key compared without regard to ASCII case. Section
// headers, comments and other lines are not looked at. Lines end at CR LF,
// LF or CR.
//
// Only the keys named at construction are collected, in one pass over the
// bytes, so any input (binary, a huge file, endless lines) costs time and
// memory in proportion to its size alone. Keys must not contain "=".
class KeyValueLines {
 public:
  KeyValueLines(std::string_view bytes, const std::vector<std::string>& wantedKeys);

  // True when the bytes hold no line at all (an empty file).
  bool HasNoLines() const { return noLines_; }

  // The value of `key`, or nullptr when no line has it.
  const std::string* Find(std::string_view key) const;

  // As Find, but a line that is the first line of the file does not count.
  const std::string* FindAfterFirstLine(std::string_view key) const;

  // The value of `key`; empty when no line has it.
  std::string Value(std::string_view key) const;

 private:
  struct Found {
    bool HasValue = false;
    std::string Value;
    bool HasLaterValue = false;  // first value from line 2 on
    std::string LaterValue;
  };

  std::unordered_map<std::string, Found> found_;  // by lower-case key
  bool noLines_ = true;
};

}  // namespace veltrix
