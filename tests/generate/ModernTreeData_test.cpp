#include "generate/ModernTreeData.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// Every text becomes a JSON string of plain ASCII without "<": what would
// end the string or the element is escaped, UTF-8 becomes \u escapes (pairs
// beyond the first plane), and bytes that are not UTF-8 become U+FFFD each.
TEST(ModernTreeData, JsonStringsArePlainAscii) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"</script><!--", R"("\u003c/script>\u003c!--")"},
      {std::string("\t\r\n\x01\x7f", 5), R"("\u0009\u000d\u000a\u0001\u007f")"},
      {"caf\xc3\xa9 \xe6\x97\xa5", R"("caf\u00e9 \u65e5")"},
      {"\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},
      {"\xe9t\xe9", R"("\ufffdt\ufffd")"},          // Latin-1 bytes
      {"\xe6\x97", R"("\ufffd\ufffd")"},            // cut short
      {"\xc0\xaf", R"("\ufffd\ufffd")"},            // overlong
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},  // a surrogate
      {"\x80x", R"("\ufffdx")"},                    // a lone continuation
  };
  for (const Case& c : cases) {
    std::string out;
    AppendAsciiJsonString(out, c.text);
    EXPECT_EQ(out, c.json) << c.text;
  }
}

// Groups nest; an entry's address is kept relative to the first entry's
// directory where it can be; styles are numbered once.
TEST(ModernTreeData, GroupsHoldItemsByNumber) {
  ModernTreeData data;
  data.OpenGroup(1);
  data.AddEntry("A", "d/a.htm", "");
  data.AddFolder("Sub", 2, "s1");
  data.OpenGroup(2);
  data.AddEntry("B", "b.htm", "s1");
  data.CloseGroup();
  data.AddEntry("C", "d/e/c.htm", "s2");
  data.AddEntry("D", "x/d.htm", "s2");
  data.CloseGroup();
  EXPECT_FALSE(data.Filling());
  EXPECT_EQ(data.Script(true, ""),
            "<script type=\"application/json\" id=\"tocdata\">{\"img\":1,\"to\":\"\","
            "\"s\":[\"s1\",\"s2\"],\r\n\"g\":[0,\r\n"
            "[\"d/\",\r\n[\"A\",\"a.htm\"],\r\n[\"Sub\",2,0],\r\n[\"C\",\"e/c.htm\",1],\r\n"
            "[\"D\",[\"x/d.htm\"],1]],\r\n"
            "[\"\",\r\n[\"B\",\"b.htm\",0]]]}</script>\r\n");
}

}  // namespace
}  // namespace veltrix
