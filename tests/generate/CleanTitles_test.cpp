#include "generate/CleanTitles.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

struct CleanCase {
  const char* what;
  const char* title;
  const char* expected;
};

// One title as the text a reader sees.
TEST(CleanTitles, OneTitle) {
  const CleanCase cases[] = {
      {"markup and permalink", "The <code class=\"xref\">None</code> Object\xC2\xB6",
       "The None Object"},
      {"references decoded", "std::vector&lt;T&gt;::begin", "std::vector<T>::begin"},
      {"blanks collapsed", "\r\n  Two \t words \n", "Two words"},
      {"section sign and link symbol", "Intro \xC2\xA7 \xF0\x9F\x94\x97", "Intro"},
      {"a mark still written as a reference", "Intro&para;", "Intro"},
      {"a lone # is a mark", "Setup #", "Setup"},
      {"C# keeps its name", "C#", "C#"},
      {"backslash as slash", "C:\\dir", "C:/dir"},
      {"no-break spaces are blanks", "a&nbsp;&nbsp;b", "a b"},
  };
  for (const CleanCase& c : cases) {
    EXPECT_EQ(CleanTitleText(c.title, "none"), c.expected) << c.what;
  }
  // A Windows-1252 page's own pilcrow.
  EXPECT_EQ(CleanTitleText("Caf\xE9 \xB6", "none"), "Caf\xE9");
  // A UTF-8 letter ending in the pilcrow's byte is not a mark.
  EXPECT_EQ(CleanTitleText("K\xC3\xB6", "none"), "K\xC3\xB6");
}

CleanTitleInput Page(const char* path, const char* title, const char* heading = "",
                     const char* next = "") {
  CleanTitleInput input;
  input.RelativePath = path;
  input.ReadFromPage = true;
  input.Choices = {heading, next, title};
  return input;
}

// A Sphinx-shaped site: the shared suffix goes, the index pages A-C are told
// apart by their file names, a page without a title keeps its file name.
TEST(CleanTitles, SphinxShapedSite) {
  const char* suffix = " \xE2\x80\x94 Python 3.11 documentation";
  std::vector<CleanTitleInput> inputs = {
      Page("library\\os.html", (std::string("os \xE2\x80\x94 OS interfaces") + suffix).c_str()),
      Page("library\\sys.html", (std::string("sys") + suffix).c_str()),
      Page("genindex-A.html", (std::string("Index") + suffix).c_str()),
      Page("genindex-B.html", (std::string("Index") + suffix).c_str()),
      Page("genindex-C.html", (std::string("Index") + suffix).c_str()),
      Page("search.html", "Search"),
  };
  CleanTitleInput noTitle;
  noTitle.RelativePath = "notes.html";
  inputs.push_back(noTitle);
  const std::vector<std::string> titles = CleanRunTitles(inputs, false);
  const std::vector<std::string> expected = {
      "os \xE2\x80\x94 OS interfaces", "sys", "Index (A)", "Index (B)", "Index (C)", "Search", ""};
  EXPECT_EQ(titles, expected);
}

// A Doxygen-shaped site: the banner heading on every page is passed over for
// the next heading; the "Member List" pages are told apart by their file
// names, and the shared "DBus: " prefix goes.
TEST(CleanTitles, DoxygenShapedSite) {
  const std::vector<CleanTitleInput> inputs = {
      Page("classDBus_1_1Connection-members.html", "", "DBus", "DBus: Member List"),
      Page("classDBus_1_1Dispatcher-members.html", "", "DBus", "DBus: Member List"),
      Page("classDBus_1_1Connection.html", "", "DBus", "DBus: Connection Class"),
      Page("files.html", "DBus: File List", "DBus"),
      Page("pages.html", "DBus: Related Pages", "DBus"),
      Page("classDBus_1_1Connection_1_1Private-members.html", "", "DBus", "DBus: Member List"),
      Page("namespaces.html", "", "DBus", "DBus: Namespace List"),
      Page("hierarchy.html", "", "DBus", "DBus: Class Hierarchy"),
  };
  const std::vector<std::string> expected = {"Member List (Connection)",
                                             "Member List (Dispatcher)",
                                             "Connection Class",
                                             "File List",
                                             "Related Pages",
                                             "Member List (Connection_1_1Private)",
                                             "Namespace List",
                                             "Class Hierarchy"};
  EXPECT_EQ(CleanRunTitles(inputs, true), expected);
}

// A nested hand-written site: nothing shared, nothing repeated, nothing
// changes; equal titles in different folders are not a clash. A clash is told
// apart by whole numbers or words of the file names, never a split one, and
// left to the "-N" rule when the names tell nothing.
TEST(CleanTitles, HandWrittenSiteKeepsItsTitles) {
  const std::vector<CleanTitleInput> inputs = {
      Page("index.html", "Welcome", "Garden notes"),
      Page("spring\\week1.html", "Week", "Week"),
      Page("summer\\week1.html", "Week", "Week"),
      Page("page10.html", "", "Page"),
      Page("page11.html", "", "Page"),
  };
  const std::vector<std::string> expected = {"Garden notes", "Week", "Week", "Page (10)",
                                             "Page (11)"};
  EXPECT_EQ(CleanRunTitles(inputs, true), expected);
  const std::vector<CleanTitleInput> apples = {Page("apple.html", "Fruit"),
                                               Page("apricot.html", "Fruit")};
  EXPECT_EQ(CleanRunTitles(apples, false),
            (std::vector<std::string>{"Fruit (apple)", "Fruit (apricot)"}));
  // One name that is all the others share; an outlier among many.
  const std::vector<CleanTitleInput> index = {Page("genindex.html", "Index"),
                                              Page("genindex-all.html", "Index")};
  EXPECT_EQ(CleanRunTitles(index, false),
            (std::vector<std::string>{"Index (genindex)", "Index (genindex-all)"}));
  const std::vector<CleanTitleInput> members = {
      Page("classX_1_1A-members.html", "Members"), Page("classX_1_1B-members.html", "Members"),
      Page("classX_1_1C-members.html", "Members"), Page("struct_9f3e.html", "Members")};
  EXPECT_EQ(CleanRunTitles(members, false),
            (std::vector<std::string>{"Members (A)", "Members (B)", "Members (C)",
                                      "Members (struct_9f3e)"}));
  const std::vector<CleanTitleInput> same = {Page("a.htm", "Fruit"), Page("a.html", "Fruit")};
  EXPECT_EQ(CleanRunTitles(same, false), (std::vector<std::string>{"Fruit", "Fruit"}));
}

}  // namespace
}  // namespace veltrix
