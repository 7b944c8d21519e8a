// libFuzzer target for the folder-menu entry's writer: for any program path
// the entry keeps its fixed lines, and reading its Exec line back by the
// desktop entry rules (string escapes, then the quoting rule, then "%%")
// gives the path itself followed by the folder's field code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ShellIntegration.h"

namespace {

// The string rule's escapes undone; nothing for an unknown escape.
std::optional<std::string> Unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    if (++i == value.size()) return std::nullopt;
    switch (value[i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// The first argument of an Exec value: a double-quoted text whose
// backslashes escape '"', '`', '$' and '\\'; `rest` is what follows it.
std::optional<std::string> FirstArgument(std::string_view exec, std::string_view& rest) {
  if (exec.empty() || exec[0] != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < exec.size(); ++i) {
    const char c = exec[i];
    if (c == '"') {
      rest = exec.substr(i + 1);
      return out;
    }
    if (c == '`' || c == '$') return std::nullopt;  // must be escaped inside quotes
    if (c == '\\') {
      if (++i == exec.size()) return std::nullopt;
      if (std::string_view("\"`$\\").find(exec[i]) == std::string_view::npos) return std::nullopt;
    }
    out += exec[i];
  }
  return std::nullopt;
}

std::string WithoutPercentEscapes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      if (i + 1 == text.size() || text[i + 1] != '%') std::abort();  // a stray field code
      ++i;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path(reinterpret_cast<const char*>(data), size);
  if (path.find('\0') != std::string::npos) return 0;  // no path holds one
  const std::string text = veltrix::DesktopEntryText(path);

  const std::string_view lines[] = {
      "[Desktop Entry]",           "Type=Application", "Name=Open in Veltrix", "",
      "MimeType=inode/directory;", "NoDisplay=true",   "Terminal=false"};
  std::string_view exec;
  std::size_t start = 0;
  for (const std::string_view expected : lines) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) std::abort();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    if (expected.empty()) {
      if (line.substr(0, 5) != "Exec=") std::abort();
      exec = line.substr(5);
    } else if (line != expected) {
      std::abort();
    }
    start = end + 1;
  }
  if (start != text.size() || exec.find('\r') != std::string_view::npos) std::abort();

  const auto unescaped = Unescaped(exec);
  if (!unescaped) std::abort();
  std::string_view rest;
  const auto argument = FirstArgument(*unescaped, rest);
  if (!argument || rest != " %f") std::abort();
  if (WithoutPercentEscapes(*argument) != path) std::abort();
  return 0;
}
