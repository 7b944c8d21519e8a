#include "generate/TitleText.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

struct PlainCase {
  const char* what;
  const char* title;
  TextEncoding encoding;
  const char* expected;
};

// Markup goes, references are decoded into the title's encoding, and what
// cannot be decoded stays as written.
TEST(TitleText, PlainText) {
  const PlainCase cases[] = {
      {"tags dropped", "The <code class=\"x\">None</code> Object", TextEncoding::Unknown,
       "The None Object"},
      {"comment dropped", "A<!-- note -->B", TextEncoding::Unknown, "AB"},
      {"a lone < stays", "a < b <3", TextEncoding::Unknown, "a < b <3"},
      {"ASCII references always", "std::vector&lt;T&gt; &amp; &#65;&#x42;&quot;",
       TextEncoding::Unknown, "std::vector<T> & AB\""},
      {"UTF-8", "Caf&eacute; &#182; &mdash;", TextEncoding::Utf8,
       "Caf\xC3\xA9 \xC2\xB6 \xE2\x80\x94"},
      {"Windows-1252", "Caf&eacute; &mdash; &#x1F517;", TextEncoding::Windows1252,
       "Caf\xE9 \x97 &#x1F517;"},
      {"unknown encoding keeps the others", "Caf&eacute;", TextEncoding::Unknown, "Caf&eacute;"},
      {"not references", "Q&A &nosuch; &#; &amp", TextEncoding::Utf8, "Q&A &nosuch; &#; &amp"},
      {"unclosed tag runs to the end", "A <b class=", TextEncoding::Unknown, "A "},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainTitleText(c.title, c.encoding), c.expected) << c.what;
  }
  EXPECT_EQ(PlainTitleText("a&nbsp;b", TextEncoding::Utf8, true), "a b");
}

// The encoding comes from the title's bytes, else from the Encoding setting.
TEST(TitleText, EncodingOfATitle) {
  EXPECT_EQ(TitleEncoding("Caf\xC3\xA9", "none"), TextEncoding::Utf8);
  EXPECT_EQ(TitleEncoding("Caf\xE9", "utf-8"), TextEncoding::Windows1252);
  EXPECT_EQ(TitleEncoding("Cafe", "UTF-8"), TextEncoding::Utf8);
  EXPECT_EQ(TitleEncoding("Cafe", "ISO-8859-1"), TextEncoding::Windows1252);
  EXPECT_EQ(TitleEncoding("Cafe", "none"), TextEncoding::Unknown);
}

// Plain text written for an attribute: the specials escaped, a reference
// that stayed as written kept, a backslash as "/".
TEST(TitleText, AppendPlainTextEscapes) {
  std::string out;
  AppendPlainText(out, "a<b> & \"c\" &eacute; C:\\d");
  EXPECT_EQ(out, "a&lt;b&gt; &amp; &quot;c&quot; &eacute; C:/d");
}

}  // namespace
}  // namespace veltrix
