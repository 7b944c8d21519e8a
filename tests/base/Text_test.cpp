#include "base/Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace veltrix {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The plain definition: the first position at or after `from` where the
// needle matches ignoring ASCII case.
std::size_t ReferenceFind(std::string_view haystack, std::string_view needle, std::size_t from) {
  for (std::size_t pos = from; pos + needle.size() <= haystack.size(); ++pos) {
    if (EqualsNoCase(haystack.substr(pos, needle.size()), needle)) return pos;
  }
  return needle.empty() && from <= haystack.size() ? from : npos;
}

// The plain rule, byte by byte: a line ends at CR LF, LF or CR; a final line
// end makes no empty line.
std::vector<std::string> PlainLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// The line cursor's searches split every mix of line ends as the plain rule
// does, lone CRs, LF CR pairs and ends at the very end included.
TEST(LineCursorTest, AgreesWithThePlainRuleOnRandomText) {
  std::mt19937 random(14);
  const char alphabet[] = {'a', 'b', '\r', '\n'};
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 24, 'a');
    for (char& c : text) c = alphabet[random() % 4];
    const std::vector<std::string_view> views = SplitLineViews(text);
    ASSERT_EQ(std::vector<std::string>(views.begin(), views.end()), PlainLines(text))
        << "round " << round;
  }
}

TEST(FindNoCaseTest, FindsTagsInAnyCaseFromTheGivenPosition) {
  struct Case {
    std::string_view haystack, needle;
    std::size_t from, expected;
  };
  const Case cases[] = {
      {"<html><TITLE>x</Title>", "<title>", 0, 6},
      {"<html><TITLE>x</Title>", "</title>", 0, 14},
      {"<h1>a</h1><H1>b</H1>", "<h1", 1, 10},
      {"a<b", "<b", 0, 1},
      {"a<b", "<bc", 0, npos},       // needle runs past the end
      {"<<<title", "<title", 0, 2},  // anchor hits that do not match first
      {"xx", "<", 5, npos},          // start past the end
      {"BODY body", "body", 1, 5},   // no byte without case
      {"abc", "", 3, 3},
      {"", "<", 0, npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindNoCase(c.haystack, c.needle, c.from), c.expected)
        << c.haystack << " / " << c.needle << " from " << c.from;
  }
}

TEST(FindNoCaseTest, AgreesWithThePlainDefinitionOnRandomText) {
  std::mt19937 random(7);
  const std::string alphabet = "<>/aAbB1 ";
  const std::string_view needles[] = {"<a", "</A>", "b<", "ab", "<", "a/b>", "1 <B"};
  for (int round = 0; round < 3000; ++round) {
    std::string haystack(random() % 40, ' ');
    for (char& c : haystack) c = alphabet[random() % alphabet.size()];
    const std::string_view needle = needles[random() % std::size(needles)];
    const std::size_t from = random() % (haystack.size() + 2);
    ASSERT_EQ(FindNoCase(haystack, needle, from), ReferenceFind(haystack, needle, from))
        << '"' << haystack << "\" / " << needle << " from " << from;
  }
}

}  // namespace
}  // namespace veltrix
