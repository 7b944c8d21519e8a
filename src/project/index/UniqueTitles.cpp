/*
 * Produces titles unique within a set that only grows. UniqueTitles stores taken titles in a
 * StringViewSet, copying them into an arena through Keep or viewing them in the caller's column
 * through ClaimInto. NumberedTitle tries stem-N plus extension, resuming after the highest N
 * already given for that stem and extension. MakeUniqueTitle fills a temporary set from `existing`
 * and claims once.
 */
#include "project/index/UniqueTitles.h"

namespace veltrix {
namespace {

// From the last dot of the last backslash-separated component; empty when
// that component has no dot.
std::string_view TitleExtension(std::string_view text) {
  // "dir\a.htm" gives ".htm"; "a.b\c" gives nothing, since its dot lies before the last backslash.
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::size_t slash = text.rfind('\\');
  if (slash != std::string_view::npos && slash > dot) return {};
  return text.substr(dot);
}

std::string Candidate(std::string_view stem, std::int64_t number, std::string_view extension) {
  std::string candidate(stem);
  candidate += '-';
  candidate += std::to_string(number);
  candidate.append(extension);
  return candidate;
}

}  // namespace

std::string MakeUniqueTitle(std::string_view text, const std::vector<std::string>& existing,
                            bool useName) {
  UniqueTitles titles(useName);
  for (const std::string& title : existing) titles.Add(title);
  return titles.Claim(text);
}

std::string_view UniqueTitles::Keep(std::string_view text) {
  // An empty title needs no copy.
  if (text.empty()) return {};
  char* copy = static_cast<char*>(arena_.allocate(text.size(), 1));
  return {copy, text.copy(copy, text.size())};
}

bool UniqueTitles::Take(std::string_view title) {
  return titles_.Insert(title, [this](std::string_view text) { return Keep(text); });
}

std::string UniqueTitles::Claim(std::string&& text) {
  // A free title is returned as the moved string, without a copy.
  if (Take(text)) return std::move(text);
  return NumberedTitle(text);
}

std::string UniqueTitles::Claim(std::string_view text) {
  if (Take(text)) return std::string(text);
  return NumberedTitle(text);
}

void UniqueTitles::ClaimInto(TextColumn& titles, std::string_view text) {
  // A free text is appended and the set keeps the appended element; a taken one gets its numbered
  // form appended instead.
  const bool free = titles_.Insert(text, [&titles](std::string_view title) {
    titles.push_back(title);
    return titles.back();
  });
  if (!free) titles.push_back(NumberedTitle(text));
}

std::string UniqueTitles::NumberedTitle(std::string_view text) {
  // "a.htm" with useName gives stem "a", extension ".htm", key "1:a.htm" and first candidate
  // "a-1.htm".
  const std::string_view extension = useName_ ? TitleExtension(text) : std::string_view();
  const std::string_view stem = text.substr(0, text.size() - extension.size());
  // The stem's length in front keeps stem and extension apart in the key.
  std::string key = std::to_string(stem.size());
  key += ':';
  key.append(text);

  // A new key starts at 0, so the first candidate is numbered 1.
  std::int64_t& number = lastNumber_[key];
  for (;;) {
    std::string candidate = Candidate(stem, ++number, extension);
    if (Take(candidate)) return candidate;
  }
}

}  // namespace veltrix
