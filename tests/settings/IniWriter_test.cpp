/*
 * Tests UpdateIniSection, which rewrites one section of an INI text from an IniSectionUpdate and
 * returns the whole new text. One test is a table of cases, each pairing existing text and an
 * update with the exact expected bytes. The other feeds raw bytes, including a NUL and bare CR
 * line ends. Update builds every update for section "Main", and Bytes keeps embedded NUL bytes in
 * a literal.
 */
#include "settings/IniWriter.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// Every update targets "Main", and `deleted` defaults to empty, so most cases only set values.
IniSectionUpdate Update(std::vector<std::pair<std::string, std::string>> values,
                        std::vector<std::string> deleted = {}) {
  return IniSectionUpdate{"Main", std::move(values), std::move(deleted)};
}

template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  // N counts the literal's closing NUL, so N - 1 is its byte count; taking the length from N keeps
  // an embedded "\0", e.g. Bytes("a\0b") is three bytes.
  return std::string(literal, N - 1);
}

// `what` is printed only when its case's comparison fails.
struct WriterCase {
  const char* what;
  std::string existing;
  IniSectionUpdate update;
  std::string expected;
};

// Keys are replaced in place, added after the section's last non-blank line,
// deleted, deduplicated; everything else keeps its place; CR LF everywhere.
TEST(IniWriter, UpdatesOneSectionAndKeepsTheRest) {
  // Keys match without regard to case or spaces around "=", so "a = old" is replaced as "A=new"
  // and "dir4" deletes "Dir4"; a value is cut at its first line break, so "one\r\nB=two" is
  // written as "one".
  const WriterCase cases[] = {
      {"empty file gets the section", "", Update({{"A", "1"}, {"B", "x"}}),
       "[Main]\r\nA=1\r\nB=x\r\n"},
      {"missing section is appended after a blank line", "[Other]\nK=v", Update({{"A", "1"}}),
       "[Other]\r\nK=v\r\n\r\n[Main]\r\nA=1\r\n"},
      {"replaced in place, unknown keys and comments kept",
       "[Main]\r\n; note\r\nZ=keep\r\na = old\r\nY=keep\r\n", Update({{"A", "new"}}),
       "[Main]\r\n; note\r\nZ=keep\r\nA=new\r\nY=keep\r\n"},
      {"new keys after the last non-blank line, before the next section",
       "[Main]\nA=1\n\n[Other]\nB=2\n", Update({{"A", "3"}, {"B", "4"}}),
       "[Main]\r\nA=3\r\nB=4\r\n\r\n[Other]\r\nB=2\r\n"},
      {"a second line of a written key is dropped", "[Main]\nA=1\nA=2\n", Update({{"A", "3"}}),
       "[Main]\r\nA=3\r\n"},
      {"deleted keys go, the same key elsewhere stays", "[Other]\nDir3=x\n[Main]\nDir3=y\nDir4=z\n",
       Update({}, {"Dir3", "dir4"}), "[Other]\r\nDir3=x\r\n[Main]\r\n"},
      {"section name without regard to case, first one only", "[main]\nA=1\n[MAIN]\nA=2\n",
       Update({{"A", "9"}}), "[main]\r\nA=9\r\n[MAIN]\r\nA=2\r\n"},
      {"a value cannot add lines", "", Update({{"A", "one\r\nB=two"}, {"C", "x\ny"}}),
       "[Main]\r\nA=one\r\nC=x\r\n"},
      {"section header as the last line", "X=1\r\n[Main]", Update({{"A", "1"}}),
       "X=1\r\n[Main]\r\nA=1\r\n"},
  };
  for (const WriterCase& c : cases) {
    // Each case starts from its own existing text, so no case depends on another.
    EXPECT_EQ(UpdateIniSection(c.existing, c.update), c.expected) << c.what;
  }
}

// Binary bytes and bare CR line ends survive as lines; nothing is lost.
TEST(IniWriter, KeepsArbitraryBytes) {
  // The bare CR before "[Main]" and after it must each come out as CR LF.
  const std::string existing = Bytes("\x01\x02\0=\xff\r[Main]\rA=1");
  const std::string result = UpdateIniSection(existing, Update({{"A", "2"}}));
  EXPECT_EQ(result, Bytes("\x01\x02\0=\xff\r\n[Main]\r\nA=2\r\n"));
}

}  // namespace
}  // namespace veltrix
