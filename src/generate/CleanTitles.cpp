#include "generate/CleanTitles.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "base/Text.h"
#include "generate/TitleText.h"

namespace veltrix {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string CollapsedBlanks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool pendingBlank = false;
  for (char c : text) {
    if (IsBlank(c)) {
      pendingBlank = !result.empty();
      continue;
    }
    if (pendingBlank) result += ' ';
    pendingBlank = false;
    result += c == '\\' ? '/' : c;
  }
  return result;
}

void TrimEnd(std::string& text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
}

// Header-link marks as they stand at a title's end: decoded in UTF-8, or
// still written as references where the encoding was not known.
constexpr std::array<std::string_view, 14> kMarks = {
    "\xC2\xB6", "\xC2\xA7", "\xF0\x9F\x94\x97", "&para;", "&#182;",    "&#xB6;",    "&#xb6;",
    "&sect;",   "&#167;",   "&#xA7;",           "&#xa7;", "&#128279;", "&#x1F517;", "&#x1f517;"};

// Drops header-link marks at the end, however many there are.
void DropLinkMarks(std::string& text, TextEncoding encoding) {
  for (bool dropped = true; dropped && !text.empty();) {
    dropped = false;
    for (std::string_view mark : kMarks) {
      if (EndsWith(text, mark)) {
        text.resize(text.size() - mark.size());
        dropped = true;
      }
    }
    // Windows-1252's own pilcrow and section sign.
    if (encoding == TextEncoding::Windows1252 && !text.empty() &&
        (text.back() == '\xB6' || text.back() == '\xA7')) {
      text.pop_back();
      dropped = true;
    }
    // "#" only as a mark of its own, so "C#" keeps its name.
    if (EndsWith(text, " #")) {
      text.resize(text.size() - 2);
      dropped = true;
    }
    TrimEnd(text);
  }
}

// The em dash as UTF-8, as Windows-1252 and as references that stayed as
// written.
constexpr std::array<std::string_view, 8> kSeparators = {
    " - ", " \xE2\x80\x94 ", " \x97 ", " &#8212; ", " &mdash; ", " &#x2014; ", " | ", ": "};

struct Affix {
  std::string text;  // empty when no affix is shared widely enough
  std::size_t count = 0;
};

// The affix most titles share: `suffix` chooses the end.
Affix SharedAffix(const std::vector<std::string*>& titles, bool suffix) {
  std::unordered_map<std::string_view, std::size_t> counts;
  std::vector<std::string_view> seen;
  for (const std::string* title : titles) {
    seen.clear();
    const std::string_view text = *title;
    for (std::string_view separator : kSeparators) {
      for (std::size_t at = text.find(separator); at != std::string_view::npos;
           at = text.find(separator, at + 1)) {
        // The affix takes the separator with it and leaves text on the other side.
        const std::string_view affix =
            suffix ? text.substr(at) : text.substr(0, at + separator.size());
        if (affix.size() >= text.size()) continue;
        if (std::find(seen.begin(), seen.end(), affix) != seen.end()) continue;
        seen.push_back(affix);
        ++counts[affix];
      }
    }
  }
  std::string_view best;
  std::size_t bestCount = 0;
  for (const auto& [affix, count] : counts) {
    if (count > bestCount || (count == bestCount && affix.size() > best.size()) ||
        (count == bestCount && affix.size() == best.size() && affix < best)) {
      best = affix;
      bestCount = count;
    }
  }
  if (bestCount < 2 || bestCount * 2 < titles.size()) return {};
  return {std::string(best), bestCount};
}

void RemoveAffix(const std::vector<std::string*>& titles, const Affix& affix, bool suffix) {
  if (affix.text.empty()) return;
  for (std::string* title : titles) {
    if (title->size() <= affix.text.size()) continue;
    if (suffix && EndsWith(*title, affix.text)) title->resize(title->size() - affix.text.size());
    if (!suffix && StartsWith(*title, affix.text)) title->erase(0, affix.text.size());
  }
}

// The more widely shared of prefix and suffix goes first, and the other is
// judged again afterwards: a project name in front of every title must not
// let a suffix that half the pages share ("…: Member List") take the rest.
void RemoveSharedAffixes(const std::vector<std::string*>& titles) {
  const Affix suffix = SharedAffix(titles, true);
  const Affix prefix = SharedAffix(titles, false);
  const bool suffixFirst = suffix.count >= prefix.count;
  RemoveAffix(titles, suffixFirst ? suffix : prefix, suffixFirst);
  RemoveAffix(titles, SharedAffix(titles, !suffixFirst), !suffixFirst);
}

std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view StemOf(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

enum class CharClass { Letter, Digit, Other };
CharClass ClassOf(char c) {
  if (c >= '0' && c <= '9') return CharClass::Digit;
  if (IsAsciiAlnum(c)) return CharClass::Letter;
  return CharClass::Other;
}

bool IsWordBoundary(std::string_view text, std::size_t at) {
  const CharClass before = ClassOf(text[at - 1]);
  const CharClass after = ClassOf(text[at]);
  return before != after || before == CharClass::Other;
}

// The start (or end, with `atEnd`) cut at a word boundary that most of
// `stems` carry (at least two, and at least half), the longest of those;
// empty when none.
std::string_view MostSharedAffix(const std::vector<std::string_view>& stems, bool atEnd) {
  std::unordered_map<std::string_view, std::size_t> counts;
  for (std::string_view stem : stems) {
    for (std::size_t at = 1; at < stem.size(); ++at) {
      if (!IsWordBoundary(stem, at)) continue;
      ++counts[atEnd ? stem.substr(at) : stem.substr(0, at)];
    }
  }
  std::string_view best;
  std::size_t bestCount = 0;
  for (const auto& [affix, count] : counts) {
    if (count < 2 || count * 2 < stems.size()) continue;
    if (count > bestCount || (count == bestCount && affix.size() > best.size()) ||
        (count == bestCount && affix.size() == best.size() && affix < best)) {
      best = affix;
      bestCount = count;
    }
  }
  return best;
}

// What tells the file names of one group apart: each name without the start
// and end most of them share (cut only at word boundaries, so no number or
// word is split), else the whole name; an empty list when the names are not
// all different.
std::vector<std::string> DistinguishingNames(const std::vector<std::string_view>& stems) {
  const std::string_view prefix = MostSharedAffix(stems, false);
  const std::string_view suffix = MostSharedAffix(stems, true);
  std::vector<std::string> names;
  for (std::string_view stem : stems) {
    std::string_view part = stem;
    if (!prefix.empty() && StartsWith(part, prefix)) part.remove_prefix(prefix.size());
    if (!suffix.empty() && EndsWith(part, suffix)) part.remove_suffix(suffix.size());
    while (!part.empty() && ClassOf(part.front()) == CharClass::Other) part.remove_prefix(1);
    while (!part.empty() && ClassOf(part.back()) == CharClass::Other) part.remove_suffix(1);
    if (part.empty()) part = stem;
    if (part.empty() || std::find(names.begin(), names.end(), part) != names.end()) return {};
    names.emplace_back(part);
  }
  return names;
}

std::vector<std::string> DistinctNames(const std::vector<std::string_view>& stems) {
  std::vector<std::string> names;
  for (std::string_view stem : stems) {
    if (stem.empty() || std::find(names.begin(), names.end(), stem) != names.end()) return {};
    names.emplace_back(stem);
  }
  return names;
}

void TellEqualTitlesApart(const std::vector<CleanTitleInput>& inputs,
                          std::vector<std::string>& titles) {
  std::map<std::pair<std::string_view, std::string_view>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (titles[i].empty()) continue;
    groups[{FolderOf(inputs[i].RelativePath), titles[i]}].push_back(i);
  }
  std::vector<std::pair<std::size_t, std::string>> renamed;
  for (const auto& [key, members] : groups) {
    if (members.size() < 2) continue;
    std::vector<std::string_view> stems;
    for (std::size_t i : members) stems.push_back(StemOf(inputs[i].RelativePath));
    std::vector<std::string> names = DistinguishingNames(stems);
    // Names cut alike ("a-x" and "b-x" beside a lone "x") still differ whole.
    if (names.empty()) names = DistinctNames(stems);
    for (std::size_t k = 0; k < names.size(); ++k) {
      renamed.emplace_back(members[k], titles[members[k]] + " (" + names[k] + ")");
    }
  }
  for (auto& [index, title] : renamed) titles[index] = std::move(title);
}

}  // namespace

std::string CleanTitleText(std::string_view title, std::string_view encodingSetting) {
  const TextEncoding encoding = TitleEncoding(title, encodingSetting);
  std::string text = CollapsedBlanks(PlainTitleText(title, encoding, true));
  DropLinkMarks(text, encoding);
  return text;
}

std::vector<std::string> CleanRunTitles(const std::vector<CleanTitleInput>& inputs, bool useHead) {
  std::vector<std::string> titles(inputs.size());
  std::size_t pagesRead = 0;
  // How often each text stands as a page's first or next heading.
  std::unordered_map<std::string_view, std::size_t> headingCounts;
  for (const CleanTitleInput& input : inputs) {
    if (!input.ReadFromPage) continue;
    ++pagesRead;
    if (!useHead) continue;
    if (!input.Choices.Heading.empty()) ++headingCounts[input.Choices.Heading];
    if (!input.Choices.NextHeading.empty() && input.Choices.NextHeading != input.Choices.Heading) {
      ++headingCounts[input.Choices.NextHeading];
    }
  }
  const auto banner = [&](const std::string& heading) {
    if (heading.empty()) return true;
    const std::size_t count = headingCounts[heading];
    return count >= 3 && count * 2 >= pagesRead;
  };
  // The TITLEs lose their shared affix among themselves first: with titles
  // by heading, the few pages that fall back to theirs would not carry it
  // widely enough among the headings.
  std::vector<std::string> pageTitles(inputs.size());
  std::vector<std::string*> withTitle;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    pageTitles[i] = inputs[i].Choices.Title;
    if (inputs[i].ReadFromPage && !pageTitles[i].empty()) withTitle.push_back(&pageTitles[i]);
  }
  RemoveSharedAffixes(withTitle);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!inputs[i].ReadFromPage) continue;
    const TitleChoices& choices = inputs[i].Choices;
    if (!useHead) {
      titles[i] = pageTitles[i];
    } else if (!banner(choices.Heading)) {
      titles[i] = choices.Heading;
    } else if (!banner(choices.NextHeading)) {
      titles[i] = choices.NextHeading;
    } else {
      // A page without a heading of its own still has its TITLE to offer.
      titles[i] = pageTitles[i];
    }
  }
  std::vector<std::string*> found;
  for (std::string& title : titles) {
    if (!title.empty()) found.push_back(&title);
  }
  RemoveSharedAffixes(found);
  TellEqualTitlesApart(inputs, titles);
  return titles;
}

}  // namespace veltrix
