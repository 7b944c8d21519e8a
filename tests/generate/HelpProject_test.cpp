#include "generate/HelpProject.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// The project names the contents, index and compiled files, the default
// topic, title and language, and lists every file; paths keep blanks,
// backslashes and non-ASCII bytes, and no value can start a line of its own.
TEST(HelpProject, ListsOptionsAndFiles) {
  HelpProject project;
  project.CompiledFile = "Table of Contents.chm";
  project.ContentsFile = "Table of Contents.hhc";
  project.IndexFile = "Table of Contents.hhk";
  project.DefaultTopic = "intro.html";
  project.Title = "Guide\r\n[FILES]\r\nevil.html";
  project.Language = LanguageCodeOfLocale(0x407);
  project.Files = {"intro.html", "2 notes\\n\xc3\xb6te.html", "", "a\nb.html"};
  EXPECT_EQ(BuildHelpProject(project),
            "[OPTIONS]\r\n"
            "Compatibility=1.1 or later\r\n"
            "Compiled file=Table of Contents.chm\r\n"
            "Contents file=Table of Contents.hhc\r\n"
            "Index file=Table of Contents.hhk\r\n"
            "Default topic=intro.html\r\n"
            "Display compile progress=No\r\n"
            "Full-text search=Yes\r\n"
            "Binary TOC=Yes\r\n"
            "Binary Index=Yes\r\n"
            "Language=0x407 German (Germany)\r\n"
            "Title=Guide[FILES]evil.html\r\n"
            "\r\n[FILES]\r\n"
            "intro.html\r\n"
            "2 notes\\n\xc3\xb6te.html\r\n"
            "ab.html\r\n");
}

// Keywords sorted with case folded, equal names sharing one item that lists
// each file; a quote in a file name stays inside its attribute.
TEST(HelpProject, IndexSortsAndGroupsKeywords) {
  const std::string hhk = BuildHelpIndex({{"setup", "b\\setup.html"},
                                          {"Alpha", "alpha.html"},
                                          {"Setup", "a\\setup.html"},
                                          {"q", "say \"hi\".html"}});
  const std::string items = hhk.substr(hhk.find("<UL>\r\n") + 6);
  EXPECT_EQ(items,
            "<LI><OBJECT type=\"text/sitemap\">\r\n"
            "\t<param name=\"Name\" value=\"Alpha\">\r\n"
            "\t<param name=\"Local\" value=\"alpha.html\">\r\n"
            "\t</OBJECT>\r\n"
            "<LI><OBJECT type=\"text/sitemap\">\r\n"
            "\t<param name=\"Name\" value=\"q\">\r\n"
            "\t<param name=\"Local\" value=\"say &quot;hi&quot;.html\">\r\n"
            "\t</OBJECT>\r\n"
            "<LI><OBJECT type=\"text/sitemap\">\r\n"
            "\t<param name=\"Name\" value=\"Setup\">\r\n"
            "\t<param name=\"Name\" value=\"Setup\">\r\n"
            "\t<param name=\"Local\" value=\"a\\setup.html\">\r\n"
            "\t<param name=\"Name\" value=\"setup\">\r\n"
            "\t<param name=\"Local\" value=\"b\\setup.html\">\r\n"
            "\t</OBJECT>\r\n"
            "</UL>\r\n</BODY>\r\n</HTML>\r\n");
  EXPECT_NE(hhk.find("<!-- Sitemap 1.0 -->"), std::string::npos);
}

}  // namespace
}  // namespace veltrix
