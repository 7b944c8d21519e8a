/*
 * Tests how settings reach a run. The program's index.ini is read unless --settings names another
 * file. --set and the named options override both, and the chosen language supplies the root
 * caption. Every run is pointed at root/program, so index.ini and the Languages folder are read
 * from there. The settings command prints the resulting values, and wrong options fail with exit 2
 * and a message that ends in the help hint.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/CliOptions.h"
#include "support/TempFolder.h"

namespace veltrix::cli {
namespace {

namespace fs = std::filesystem;

// Settings reach the command line from the program's index.ini, --settings,
// --set and the named options; the language's root caption reaches the output.
class CliSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("site/a.html", "<html><head><title>A</title></head><body><p>A</p></body></html>\n");
    temp_.Write("site/b.html", "<html><head><title>B</title></head><body><p>B</p></body></html>\n");
  }
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    // Prepending the program folder keeps any real installation's index.ini out of the test.
    args.insert(args.begin(), {"--program-folder", (root_ / "program").string()});
    return cli::Run(args, out_, err_, cli::NoTerminal);
  }
  void WriteIni(const std::string& lines) {
    // Writes the section header with CRLF line ends, as the settings reader expects.
    temp_.Write("program/index.ini", "[Parameters for Veltrix]\r\n" + lines);
  }
  std::string Site() const { return (root_ / "site").string(); }

  testing::TempFolder temp_;
  const fs::path root_ = temp_.path();
  std::ostringstream out_, err_;
};

// The program's own index.ini is read; --settings reads another file instead.
TEST_F(CliSettingsTest, ReadsTheProgramsIndexIni) {
  WriteIni("AddLinksTop=1\r\n");
  ASSERT_EQ(Run({"generate", Site(), "--quiet"}), ExitDone) << err_.str();
  EXPECT_NE(temp_.Read("site/a.html").find("<!--addtop-->"), std::string::npos);

  temp_.Write("other.ini", "[Parameters for Veltrix]\r\nAddLinksTop=0\r\n");
  // The earlier links are cleared, so the next assertion shows only what other.ini does. --yes is
  // needed because toc.html already exists.
  ASSERT_EQ(Run({"clear-links", Site()}), ExitDone);
  ASSERT_EQ(
      Run({"generate", Site(), "--quiet", "--yes", "--settings", (root_ / "other.ini").string()}),
      ExitDone)
      << err_.str();
  // other.ini has AddLinksTop=0 and is read in place of index.ini, so no top links are written.
  EXPECT_EQ(temp_.Read("site/a.html").find("<!--addtop-->"), std::string::npos);
}

// The language in force (index.ini or --set) names the root: TITLE, H1 and
// the HHC's root entry; messages stay English; --caption still wins.
TEST_F(CliSettingsTest, LanguageGivesTheRootCaption) {
  // Language files are looked up in the program folder's Languages folder, so the German file is
  // copied there from the resources.
  fs::create_directories(root_ / "program" / "Languages");
  fs::copy_file(fs::path(VELTRIX_RESOURCES_DIR) / "Languages" / "Deutsch.lng",
                root_ / "program" / "Languages" / "Deutsch.lng");
  WriteIni("Language=Deutsch\r\n");
  ASSERT_EQ(Run({"generate", Site(), "--output", "hhc+page", "--quiet"}), ExitDone) << err_.str();
  const std::string page = temp_.Read("site/toc.html");
  EXPECT_NE(page.find("<TITLE>Inhaltsverzeichnis</TITLE>"), std::string::npos);
  EXPECT_NE(page.find("<H1>Inhaltsverzeichnis</H1>"), std::string::npos);
  EXPECT_NE(temp_.Read("site/Table of Contents.hhc")
                .find("<param name=\"Name\" value=\"Inhaltsverzeichnis\">"),
            std::string::npos);

  // A missing folder is still reported in English while Deutsch is in force.
  EXPECT_EQ(Run({"generate", Site() + "/none"}), ExitError);
  EXPECT_EQ(err_.str(), "Folder \"" + Site() + "/none\" does not exist!\n");

  // A project file whose first line is "1" plus the site folder, followed by one entry. Generating
  // from it still takes the German caption.
  temp_.Write("p.vtx", "[Veltrix Project]\r\n1" + Site() + "/\r\na.html,10,A\r\n");
  ASSERT_EQ(Run({"generate", (root_ / "p.vtx").string(), "--yes", "--quiet"}), ExitDone);
  EXPECT_NE(temp_.Read("site/toc.html").find("<H1>Inhaltsverzeichnis</H1>"), std::string::npos);
  // With the language set back to English through --set, --caption Mine decides the H1.
  ASSERT_EQ(Run({"generate", Site(), "--yes", "--quiet", "--caption", "Mine", "--set",
                 "Language=English (internal)"}),
            ExitDone);
  EXPECT_NE(temp_.Read("site/toc.html").find("<H1>Mine</H1>"), std::string::npos);
}

// `settings` lists every key with the value in force and its default;
// --links, --link-style, --style and --chm map to their settings and apply
// after --set.
TEST_F(CliSettingsTest, SettingsCommandAndLinkOptions) {
  // IndexFileName=ignored in index.ini is overridden by --set. TextSize=3 is not among the listed
  // lines.
  WriteIni("IndexFileName=ignored\r\nTextSize=3\r\n");
  // Order matters here. --links bottom is applied after --set AddLinksTop=1, which gives
  // AddLinksTop=0 and AddLinksBottom=1. --style modern likewise beats --set IndexStyle=classic.
  // --link-style buttons sets AddGraphicalLinks=1, and --chm sets Chm=1.
  ASSERT_EQ(Run({"settings", "--set", "AddLinksTop=1", "--links", "bottom", "--link-style",
                 "buttons", "--set", "IndexFileName=contents", "--set", "IndexStyle=classic",
                 "--style", "modern", "--chm"}),
            ExitDone)
      << err_.str();
  const std::string list = out_.str();
  // Each expected line begins with a newline, so it can only match a whole line and never the end
  // of a longer key.
  for (const char* line :
       {"\nAddLinksTop=0 (default: 0)\n", "\nAddLinksBottom=1 (default: 0)\n",
        "\nAddGraphicalLinks=1 (default: 0)\n", "\nIndexFileName=contents (default: toc)\n",
        "\nHhcFileName=Table of Contents (default: Table of Contents)\n",
        "\nIndexStyle=modern (default: classic)\n", "\nChm=1 (default: 0)\n"}) {
    EXPECT_NE(list.find(line), std::string::npos) << line << list;
  }
  EXPECT_TRUE(list.starts_with("Language=")) << list;

  // "top, bottom" with a space is accepted and writes both the top and the bottom markers.
  ASSERT_EQ(Run({"generate", Site(), "--quiet", "--links", "top, bottom"}), ExitDone);
  const std::string a = temp_.Read("site/a.html");
  EXPECT_NE(a.find("<!--addtop-->"), std::string::npos);
  EXPECT_NE(a.find("<!--addbottom-->"), std::string::npos);
}

// Wrong settings options: exit 2 and a message a person can act on.
TEST_F(CliSettingsTest, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The cases cover each kind of usage error. A misspelt key gets the closest key suggested, and a
  // key far from all keys gets none. --set without "=", an unknown value for --links, --link-style
  // or --style, and --chm without an HHC output are all refused.
  const Case cases[] = {
      {{"settings", "--set", "AddLinkTop=1"},
       "veltrix-cli: --set: unknown setting \"AddLinkTop\"; did you mean \"AddLinksTop\"? "
       "('veltrix-cli settings' lists every key with its default)\n"},
      {{"settings", "--set", "Frobnicate=1"},
       "veltrix-cli: --set: unknown setting \"Frobnicate\" ('veltrix-cli settings' lists every "
       "key with its default)\n"},
      {{"settings", "--set", "AddLinksTop"},
       "veltrix-cli: --set expects KEY=VALUE, got \"AddLinksTop\"\n"},
      {{"settings", "--links", "sideways"},
       "veltrix-cli: --links: expected top, bottom, top,bottom or none, got \"sideways\"\n"},
      {{"settings", "--link-style", "pictures"},
       "veltrix-cli: --link-style: expected text or buttons, got \"pictures\"\n"},
      {{"settings", "--style", "fancy"},
       "veltrix-cli: --style: expected classic or modern, got \"fancy\"\n"},
      {{"generate", Site(), "--chm"},
       "veltrix-cli: --chm compiles an HHC output; add --output hhc or hhc+page\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), ExitUsage) << c.message;
    // Every usage error ends with the same help hint, after its own message.
    EXPECT_EQ(err_.str(), c.message + "Run 'veltrix-cli --help' for usage.\n");
  }
}

}  // namespace
}  // namespace veltrix::cli
