#include "generate/PageRebuildEdits.h"

#include <utility>
#include <vector>

#include "base/Text.h"

namespace veltrix {
namespace {

constexpr std::size_t npos = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool StartsWithNoCaseAt(std::string_view text, std::size_t pos, std::string_view prefix) {
  return text.size() - pos >= prefix.size() &&
         EqualsNoCase(text.substr(pos, prefix.size()), prefix);
}

bool IsExternalAddressAt(std::string_view text, std::size_t pos) {
  return StartsWithNoCaseAt(text, pos, "http://") || StartsWithNoCaseAt(text, pos, "https://");
}

// "<script" or "<style" (followed by a blank, "/" or ">") at `pos`: the
// length of the tag name with its "<", else 0.
std::size_t RawTextElementAt(std::string_view text, std::size_t pos) {
  for (std::string_view name : {std::string_view("<script"), std::string_view("<style")}) {
    if (!StartsWithNoCaseAt(text, pos, name)) continue;
    const std::size_t after = pos + name.size();
    if (after == text.size() || IsBlank(text[after]) || text[after] == '>' || text[after] == '/') {
      return name.size();
    }
  }
  return 0;
}

// Where the comment, script or style sheet starting at `pos` ends (one past
// it; the text's end when it is not closed), or `pos` when none starts there.
std::size_t SkipOpaqueMarkup(std::string_view text, std::size_t pos) {
  if (StartsWithNoCaseAt(text, pos, "<!--")) {
    const std::size_t end = text.find("-->", pos + 4);
    return end == npos ? text.size() : end + 3;
  }
  if (const std::size_t name = RawTextElementAt(text, pos); name != 0) {
    const std::string_view closing = name == 7 ? "</script" : "</style";
    const std::size_t end = FindNoCase(text, closing, pos + name);
    if (end == npos) return text.size();
    const std::size_t gt = text.find('>', end);
    return gt == npos ? text.size() : gt + 1;
  }
  return pos;
}

// True when `text` holds nothing a reader would see: only tags, comments,
// scripts, style sheets and blanks.
bool IsMarkupOnly(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    if (text[i] != '<') return false;
    const std::size_t skipped = SkipOpaqueMarkup(text, i);
    if (skipped != i) {
      i = skipped;
      continue;
    }
    const std::size_t gt = text.find('>', i);
    if (gt == npos) return true;  // an unclosed tag shows nothing either
    i = gt + 1;
  }
  return true;
}

}  // namespace

std::size_t FindClosingHtmlTag(std::string_view text, std::size_t from) {
  std::size_t found = npos;
  for (std::size_t i = text.find('<'); i != npos && i < text.size(); i = text.find('<', i)) {
    const std::size_t skipped = SkipOpaqueMarkup(text, i);
    if (skipped != i) {
      i = skipped;
      continue;
    }
    if (i >= from && StartsWithNoCaseAt(text, i, "</html>")) found = i;
    ++i;
  }
  return found;
}

bool RemoveTrailingText(std::string& text) {
  // Most pages have no "</html>" late enough; only then is the page walked.
  if (RFindNoCase(text, "</html>", 100) == npos) return false;
  const std::size_t p = FindClosingHtmlTag(text, 100);
  if (p == npos || p <= 100 || p + 8 >= text.size()) return false;
  // The 8-byte allowance spares one line break after "</html>"; counted in
  // bytes a CR LF is two, and the page's last line end is not trailing text.
  if (std::string_view(text).substr(p + 7) == "\r\n") return false;
  if (!IsMarkupOnly(std::string_view(text).substr(p + 7))) return false;
  text.resize(p + 7);
  return true;
}

bool RemoveInlineFrames(std::string& text) {
  // Deleting an element and searching again from where it started is the same
  // as copying the text around it and searching on after its closing tag.
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  for (;;) {
    std::size_t a = FindNoCase(text, "<iframe", from);
    if (a == 0) a = FindNoCase(text, "<iframe", 1);  // a match at byte 0 is not found
    if (a == npos) break;
    // Without a closing tag after this one there is none after any later one.
    const std::size_t d = FindNoCase(text, "</iframe>", a);
    if (d == npos) break;
    if (out.empty()) out.reserve(text.size());
    out.append(text, copied, a - copied);
    copied = d + 9;
    from = copied;
  }
  if (copied == 0) return false;
  out.append(text, copied, npos);
  text.swap(out);
  return true;
}

std::string RetargetTag(std::string_view tag) {
  // The tag ends in its ">"; a value never runs into it.
  const std::size_t close = (!tag.empty() && tag.back() == '>') ? tag.size() - 1 : tag.size();
  for (std::size_t p = FindNoCase(tag, "target"); p != npos; p = FindNoCase(tag, "target", p + 1)) {
    if (p == 0 || !IsBlank(tag[p - 1])) continue;
    std::size_t q = p + 6;
    while (q < close && IsBlank(tag[q])) ++q;
    if (q >= close || tag[q] != '=') continue;
    ++q;
    while (q < close && IsBlank(tag[q])) ++q;
    std::size_t valueEnd = q;
    if (q < close && (tag[q] == '"' || tag[q] == '\'')) {
      const std::size_t quote = tag.find(tag[q], q + 1);
      valueEnd = (quote == npos || quote >= close) ? close : quote + 1;
    } else {
      while (valueEnd < close && !IsBlank(tag[valueEnd]) && tag[valueEnd] != '>') ++valueEnd;
    }
    std::string result;
    result.reserve(tag.size() + 16);
    result.append(tag.substr(0, p)).append("target=\"_blank\"").append(tag.substr(valueEnd));
    return result;
  }
  return std::string(tag);
}

bool RetargetExternalLinks(std::string& text) {
  const std::size_t body = FindNoCase(text, "<body");
  if (body == npos) return false;

  // One pass: remember the last "<a" seen (from byte 50 on); each address
  // after the body marks that tag. Tags are found in increasing order and a
  // "<a" inside the tag marked last shares its ">", so tags never overlap.
  std::vector<std::pair<std::size_t, std::size_t>> tags;  // "<" and ">" positions
  std::size_t lastAnchor = npos;
  std::size_t markedEnd = npos;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '<') {
      if (i >= 50 && i + 1 < size && ToLowerAscii(text[i + 1]) == 'a') lastAnchor = i;
      continue;
    }
    if ((c != 'h' && c != 'H') || i < body || lastAnchor == npos) continue;
    if (!IsExternalAddressAt(text, i)) continue;
    if (markedEnd != npos && lastAnchor <= markedEnd) continue;  // already marked
    const std::size_t end = text.find('>', lastAnchor);
    if (end == npos) break;  // no tag can close any more
    tags.emplace_back(lastAnchor, end);
    markedEnd = end;
  }
  if (tags.empty()) return false;

  std::string out;
  out.reserve(size + tags.size() * 8);
  std::size_t copied = 0;
  bool changed = false;
  for (const auto& [start, end] : tags) {
    out.append(text, copied, start - copied);
    const std::string_view tag(text.data() + start, end - start + 1);
    const std::string rewritten = RetargetTag(tag);
    changed = changed || rewritten != tag;
    out.append(rewritten);
    copied = end + 1;
  }
  if (!changed) return false;
  out.append(text, copied, npos);
  text.swap(out);
  return true;
}

}  // namespace veltrix
