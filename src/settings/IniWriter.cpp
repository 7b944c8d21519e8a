#include "settings/IniWriter.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/Text.h"

namespace veltrix {
namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(Blanks);
  return text.substr(first, last - first + 1);
}

// The name of a "[name]" header line; nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trimmed(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const auto close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trimmed(text.substr(1, close - 1));
}

// The key of a "key=value" line (blanks around it ignored); nothing for
// other lines.
std::optional<std::string_view> LineKey(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trimmed(line.substr(0, equals));
  if (key.empty() || key.front() == ';') return std::nullopt;
  return key;
}

void AppendKeyLine(std::string& out, const std::string& key, std::string_view value) {
  const auto lineEnd = value.find_first_of("\r\n");
  if (lineEnd != std::string_view::npos) value = value.substr(0, lineEnd);
  out += key;
  out += '=';
  out += value;
  out += "\r\n";
}

// Calls `visit(line)` for each line of `text` (CR LF, LF or CR ends a line;
// a final line end makes no empty line). Lines are views into `text`, so
// even a file of millions of lines costs no copies.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start));
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

// What happens to a line of the section's body.
enum class BodyLine { Keep, Replace, Drop };

// Decides body lines in order: the first line of a written key is replaced,
// later lines of it and lines of deleted keys are dropped.
class BodyJudge {
 public:
  explicit BodyJudge(const IniSectionUpdate& update) {
    for (std::size_t i = 0; i < update.Values.size(); ++i) {
      written_.emplace(ToLowerAscii(update.Values[i].first), i);
    }
    for (const std::string& key : update.DeletedKeys) deleted_.insert(ToLowerAscii(key));
  }

  BodyLine Judge(std::string_view line, std::size_t& valueIndex) {
    const auto key = LineKey(line);
    if (!key) return BodyLine::Keep;
    const std::string lower = ToLowerAscii(*key);
    if (const auto written = written_.find(lower); written != written_.end()) {
      if (!replaced_.insert(written->second).second) return BodyLine::Drop;
      valueIndex = written->second;
      return BodyLine::Replace;
    }
    return deleted_.count(lower) != 0 ? BodyLine::Drop : BodyLine::Keep;
  }

  bool WasReplaced(std::size_t valueIndex) const { return replaced_.count(valueIndex) != 0; }

 private:
  std::unordered_map<std::string, std::size_t> written_;
  std::unordered_set<std::string> deleted_;
  std::unordered_set<std::size_t> replaced_;
};

}  // namespace

std::string UpdateIniSection(std::string_view existing, const IniSectionUpdate& update) {
  // First pass: where the section is, and the body line after which new keys
  // go (its last kept non-blank line), so blank lines that separate it from
  // the next section stay between them.
  bool found = false;
  bool ended = false;
  std::size_t headerLine = 0;
  std::size_t insertAfter = 0;  // line number; the header when the body has nothing
  bool lastLineBlank = true;
  BodyJudge firstPass(update);
  {
    std::size_t number = 0;
    ForEachLine(existing, [&](std::string_view line) {
      const bool inBody = found && !ended;
      const auto name = SectionName(line);
      if (name && inBody) {
        ended = true;
      } else if (name && !found && EqualsNoCase(*name, update.Section)) {
        found = true;
        headerLine = insertAfter = number;
      } else if (inBody) {
        std::size_t valueIndex = 0;
        if (firstPass.Judge(line, valueIndex) != BodyLine::Drop && !Trimmed(line).empty()) {
          insertAfter = number;
        }
      }
      lastLineBlank = Trimmed(line).empty();
      ++number;
    });
  }

  std::string out;
  out.reserve(existing.size() + 4096);
  auto appendLine = [&out](std::string_view line) {
    out += line;
    out += "\r\n";
  };
  // Replacements all lie at or before insertAfter, so the first pass already
  // knows which keys are new.
  auto appendNewKeys = [&] {
    for (std::size_t i = 0; i < update.Values.size(); ++i) {
      if (!firstPass.WasReplaced(i)) {
        AppendKeyLine(out, update.Values[i].first, update.Values[i].second);
      }
    }
  };

  if (!found) {
    ForEachLine(existing, appendLine);
    if (!lastLineBlank) out += "\r\n";
    appendLine("[" + update.Section + "]");
    appendNewKeys();
    return out;
  }

  enum class Where { Before, Body, After } where = Where::Before;
  BodyJudge judge(update);
  std::size_t number = 0;
  ForEachLine(existing, [&](std::string_view line) {
    if (where == Where::Body && SectionName(line)) where = Where::After;
    if (where == Where::Before && number == headerLine) {
      where = Where::Body;
      appendLine(line);
    } else if (where == Where::Body) {
      std::size_t valueIndex = 0;
      switch (judge.Judge(line, valueIndex)) {
        case BodyLine::Keep:
          appendLine(line);
          break;
        case BodyLine::Replace:
          AppendKeyLine(out, update.Values[valueIndex].first, update.Values[valueIndex].second);
          break;
        case BodyLine::Drop:
          break;
      }
    } else {
      appendLine(line);
    }
    if (where == Where::Body && number == insertAfter) appendNewKeys();
    ++number;
  });
  return out;
}

}  // namespace veltrix
