#include "generate/PageRebuildEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrix {
namespace {

// A page head of exactly `size` bytes, so positions in the tests are known.
std::string Head(std::size_t size) {
  std::string head = "<html><head><title>t</title></head>";
  head.resize(size, ' ');
  return head;
}

// Host-appended text goes only after a late "</html>" with more than 8 bytes from its start.
TEST(PageRebuildEdits, TrailingTextAfterHtmlEnd) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::string head = Head(120);
  const Case cases[] = {
      {head + "</html>\r\n<script>ad()</script>\r\n", head + "</html>"},
      {head + "</HTML>\n<!-- host -->", head + "</HTML>"},
      {head + "</html>\r\n", head + "</html>\r\n"},  // the page's last line end stays
      {head + "</html>\n\n", head + "</html>"},
      {head + "</html>\r", head + "</html>\r"},                                // 8 bytes: stays
      {head + "</html>", head + "</html>"},                                    // nothing after it
      {Head(100) + "</html>\r\nx", Head(100) + "</html>\r\nx"},                // at 100: too early
      {head + "</html>x</html><script>a</script>", head + "</html>x</html>"},  // the last counts
      // Only a closing tag outside scripts, style sheets and comments closes
      // the page, and nothing a reader sees is ever removed.
      {head + "<script>w('</html>')</script>\r\n<h2>Chapter 2</h2>\r\n",
       head + "<script>w('</html>')</script>\r\n<h2>Chapter 2</h2>\r\n"},
      {head + "<!-- was </html> -->\n<p>more</p>", head + "<!-- was </html> -->\n<p>more</p>"},
      {head + "<STYLE>/*</html>*/</STYLE>\n<p>x</p>",
       head + "<STYLE>/*</html>*/</STYLE>\n<p>x</p>"},
      {head + "<script src=a>x</html>\r\n<p>y", head + "<script src=a>x</html>\r\n<p>y"},
      {head + "</html>\r\n<p>Chapter 2</p>", head + "</html>\r\n<p>Chapter 2</p>"},
      {head + "</html>\r\n<script>w('</html>')</script>\r\n", head + "</html>"},
      {head + "</html><scripts>x</html>\n<p>", head + "</html><scripts>x</html>"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RemoveTrailingText(text), c.text != c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

// Whole inline frame elements go; the text around them and unclosed frames stay.
TEST(PageRebuildEdits, InlineFrames) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"<p>a<iframe src=x>fallback</iframe>b</p>", "<p>ab</p>"},
      {"x<IFRAME>1</IFRAME>y<iframe>2</iframe>z", "xyz"},
      {"x<iframe><iframe>1</iframe>2</iframe>y", "x2</iframe>y"},
      {"x<iframe src=a>no end", "x<iframe src=a>no end"},
      {"x<iframe>a</iframe>y<iframe>open", "xy<iframe>open"},
      {"<iframe>at 0</iframe>x<iframe>b</iframe>y", "<iframe>at 0</iframe>xy"},
      {"no frames", "no frames"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RemoveInlineFrames(text), c.text != c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

// Every quoting form of a target attribute becomes target="_blank"; lookalikes stay.
TEST(PageRebuildEdits, RetargetTagForms) {
  struct Case {
    std::string tag;
    std::string expected;
  };
  const Case cases[] = {
      {"<a href=\"http://x\" target=_top>", "<a href=\"http://x\" target=\"_blank\">"},
      {"<a href=\"http://x\" target=\"_top\">", "<a href=\"http://x\" target=\"_blank\">"},
      {"<a href=\"http://x\" target='_top'>", "<a href=\"http://x\" target=\"_blank\">"},
      {"<a TARGET = \"main frame\" href=x>", "<a target=\"_blank\" href=x>"},
      {"<a\ttarget=new\thref=x>", "<a\ttarget=\"_blank\"\thref=x>"},
      {"<a href=x target=\"open>", "<a href=x target=\"_blank\">"},  // no closing quote
      {"<a href=x target=>", "<a href=x target=\"_blank\">"},
      {"<a href=\"http://x\">", "<a href=\"http://x\">"},        // no target: unchanged
      {"<a data-target=x href=y>", "<a data-target=x href=y>"},  // not the attribute
      {"<a href=y target>", "<a href=y target>"},                // no "="
      {"<a title=target data-target=1 target=b>",
       "<a title=target data-target=1 target=\"_blank\">"},
  };
  for (const Case& c : cases) EXPECT_EQ(RetargetTag(c.tag), c.expected) << c.tag;
}

// The nearest "<a" before each external address after the body is the tag rewritten.
TEST(PageRebuildEdits, RetargetExternalLinks) {
  const std::string head = Head(60);
  struct Case {
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {"<body><a href=\"http://x\" target=_self>x</a>",
       "<body><a href=\"http://x\" target=\"_blank\">x</a>"},
      {"<body><a href='HTTPS://x' target=a>", "<body><a href='HTTPS://x' target=\"_blank\">"},
      {"<body><a href=\"http://x\">x</a>", "<body><a href=\"http://x\">x</a>"},
      {"<body><a href=local.htm target=a>see http://x",
       "<body><a href=local.htm target=\"_blank\">see http://x"},
      {"<body><abbr target=t>http://x</abbr>", "<body><abbr target=\"_blank\">http://x</abbr>"},
      {"<body><a href=\"http://a\" target=1>http://a</a>",
       "<body><a href=\"http://a\" target=\"_blank\">http://a</a>"},
      {"<body><a target=x href=\"ftp://y\">", "<body><a target=x href=\"ftp://y\">"},
      {"<body><a target=x href=local>", "<body><a target=x href=local>"},
  };
  for (const Case& c : cases) {
    std::string text = head + c.body;
    RetargetExternalLinks(text);
    EXPECT_EQ(text, head + c.expected) << c.body;
  }

  // Without a body, addresses before it, or an "<a" before byte 50, nothing changes.
  for (const std::string& page : {head + "<a href=\"http://x\" target=y>",
                                  std::string("<a target=y>") + head + "<body>http://x",
                                  head + "<a target=y href=\"http://x\"><body>"}) {
    std::string text = page;
    EXPECT_FALSE(RetargetExternalLinks(text)) << page;
    EXPECT_EQ(text, page);
  }
}

// Many links, many lone anchors and odd bytes are handled in one pass without loss.
TEST(PageRebuildEdits, LargeAndBrokenPages) {
  std::string page = Head(60) + "<body>";
  for (int i = 0; i < 100000; ++i)
    page += "<a href=\"http://h/" + std::to_string(i) + "\" target=t>x</a>\n";
  std::string text = page;
  EXPECT_TRUE(RetargetExternalLinks(text));
  std::size_t count = 0;
  for (auto pos = text.find("target=\"_blank\""); pos != std::string::npos;
       pos = text.find("target=\"_blank\"", pos + 1))
    ++count;
  EXPECT_EQ(count, 100000u);
  EXPECT_EQ(text.find("target=t"), std::string::npos);

  // Anchors that never close, addresses without anchors, NUL bytes: left as they are.
  std::string broken = Head(60) + std::string("<body>\0", 7);
  for (int i = 0; i < 50000; ++i) broken += "<a target=x http:// <iframe ";
  text = broken;
  EXPECT_FALSE(RetargetExternalLinks(text));
  EXPECT_FALSE(RemoveInlineFrames(text));
  EXPECT_EQ(text, broken);
}

}  // namespace
}  // namespace veltrix
