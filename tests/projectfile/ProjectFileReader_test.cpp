/*
 * Tests reading a project file: ParseProjectFileEntry splitting one line into path, picture and
 * title, LoadProject turning a whole file into project and settings state, and the recent-projects
 * list kept in Settings.PathFile. The fixture makes a temporary folder holding a "site" folder and
 * the project file, and RecordingUi records every message, note and status text. A project text is
 * a header line, then an output digit followed directly by the project folder, then one entry per
 * line.
 */
#include "projectfile/ProjectFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandRefresh.h"
#include "platform/Files.h"
#include "projectfile/ProjectFileWriter.h"
#include "projectfile/RecentProjects.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

class ProjectFileReaderTest : public ::testing::Test {
 protected:
  ProjectFileReaderTest() : state(ui) { temp.MakeFolder("site"); }

  void WriteProject(const std::string& text) { ASSERT_TRUE(WriteFileAtomically(file, text)); }

  testing::TempFolder temp;
  // Members are initialized in declaration order, so temp must be declared before folder, which
  // reads its path.
  const std::filesystem::path folder = temp.path();
  // site ends with the separator, the form ProjectFolder takes after a load even when the file
  // leaves it off.
  const std::string site = (folder / "site").string() + testing::TempFolder::Separator();
  const std::string file = (folder / "p.vtx").string();
  testing::RecordingUi ui;
  // state is built from ui, which is declared just above it and so already exists.
  AppState state;
};

TEST(ProjectFileEntryTest, SplitsAndChecksLines) {
  struct Case {
    const char* line;
    bool loaded;
    const char* path;
    const char* picture;
    const char* title;
  };
  // An empty, non-numeric, negative or above-2147483647 picture reads as "10", while "-0" and
  // "007" pass and stay as written. Fewer than two commas, or a path with a ".." segment, a
  // leading slash or backslash, or a drive letter refuses the line; "a..b" is no ".." segment, and
  // commas after the second one stay in the title.
  const Case cases[] = {
      {"docs\\intro.htm,10,2docs\\Introduction", true, "docs\\intro.htm", "10",
       "2docs\\Introduction"},
      {"a.htm,12,One, two, three", true, "a.htm", "12", "One, two, three"},
      {"a.htm,,T", true, "a.htm", "10", "T"},
      {"a.htm,x1,T", true, "a.htm", "10", "T"},
      {"a.htm,-5,T", true, "a.htm", "10", "T"},
      {"a.htm,-0,T", true, "a.htm", "-0", "T"},
      {"a.htm,2147483647,T", true, "a.htm", "2147483647", "T"},
      {"a.htm,2147483648,T", true, "a.htm", "10", "T"},
      {"a.htm,007,T", true, "a.htm", "007", "T"},
      {"a.htm,,", true, "a.htm", "10", ""},
      {"a.htm,10", false, "", "", ""},
      {"", false, "", "", ""},
      {"..\\secret.htm,10,T", false, "", "", ""},
      {"docs\\..\\..\\x.htm,10,T", false, "", "", ""},
      {"docs/../../x.htm,10,T", false, "", "", ""},
      {"\\etc\\passwd,10,T", false, "", "", ""},
      {"/etc/passwd,10,T", false, "", "", ""},
      {"C:\\x.htm,10,T", false, "", "", ""},
      {"a..b\\..c.htm,10,T", true, "a..b\\..c.htm", "10", "T"},
  };
  for (const Case& c : cases) {
    ProjectFileEntry entry;
    // Fields of a refused line are not compared.
    ASSERT_EQ(ParseProjectFileEntry(c.line, entry), c.loaded) << c.line;
    if (!c.loaded) continue;
    EXPECT_EQ(entry.path, c.path) << c.line;
    EXPECT_EQ(entry.picture, c.picture) << c.line;
    EXPECT_EQ(entry.title, c.title) << c.line;
  }
}

// A file name with commas: when the path before the first comma names no
// file, the first later comma followed by a picture field and ending a path
// that names a file splits the line; without such a file the first comma does.
TEST(ProjectFileEntryTest, FindsFileNamesWithCommas) {
  // Only these three paths count as existing files for the parser.
  const EntryFileTest exists = [](std::string_view path) {
    return path == "a,b.htm" || path == "d\\x,1,y.htm" || path == "plain.htm";
  };
  struct Case {
    const char* line;
    const char* path;
    const char* picture;
    const char* title;
  };
  // "gone,c.htm,10,T": no prefix names a file, so the first comma splits and "c.htm" reads as
  // picture "10" with title "10,T". "a,b.htm,x,T": the file exists, but "x" is no picture field.
  // "d\x,1,y.htm" passes over "d\x" and "d\x,1", which name no file.
  const Case cases[] = {
      {"a,b.htm,12,T, with comma", "a,b.htm", "12", "T, with comma"},
      {"d\\x,1,y.htm,-0,2d\\x,1,y.htm", "d\\x,1,y.htm", "-0", "2d\\x,1,y.htm"},
      {"plain.htm,10,Chapter,5,plain.htm", "plain.htm", "10", "Chapter,5,plain.htm"},
      {"gone,c.htm,10,T", "gone", "10", "10,T"},
      {"a,b.htm,x,T", "a", "10", "x,T"},
  };
  for (const Case& c : cases) {
    ProjectFileEntry entry;
    ASSERT_TRUE(ParseProjectFileEntry(c.line, entry, exists)) << c.line;
    EXPECT_EQ(entry.path, c.path) << c.line;
    EXPECT_EQ(entry.picture, c.picture) << c.line;
    EXPECT_EQ(entry.title, c.title) << c.line;
  }
}

// A project whose file name holds a comma loads that entry with its path.
TEST_F(ProjectFileReaderTest, LoadsAFileNameWithACommaWhenTheFileExists) {
  // The comma path is chosen only because this file exists under site.
  temp.Write("site/docs/a,b.htm");
  WriteProject("[Veltrix Project]\r\n1" + site + "\r\ndocs\\a,b.htm,10,2docs\\a,b.htm\r\n");
  ASSERT_TRUE(
      LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file));
  EXPECT_EQ(state.project.Entries.EntryPaths, std::vector<std::string>{"docs\\a,b.htm"});
  EXPECT_EQ(state.project.Entries.EntryTitles, std::vector<std::string>{"2docs\\a,b.htm"});
}

// What the writer saves loads back unchanged, and the load enters the index
// phase with the type boxes of the entries' extensions.
TEST_F(ProjectFileReaderTest, RoundTrip) {
  AppState saved(ui);
  saved.project.ProjectFolder = site;
  saved.project.Output = OutputKind::Frameset;
  saved.project.Entries.push_back("2docs\\Intro, part 1", "docs\\intro.htm", "10");
  saved.project.Entries.push_back("Logo", "logo.gif", "12");
  ASSERT_TRUE(SaveProjectFile(saved.project, file));
  // Set before the load to show that a successful load empties it.
  state.project.ScannedFiles = {"1x.htm"};

  ASSERT_TRUE(
      LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file));
  EXPECT_EQ(state.project.Entries, saved.project.Entries);
  EXPECT_EQ(state.project.ProjectFolder, site);
  EXPECT_EQ(state.project.Output, OutputKind::Frameset);
  EXPECT_TRUE(state.project.IndexExists);
  EXPECT_TRUE(state.project.ScannedFiles.empty());
  EXPECT_TRUE(state.project.Index.Enabled);
  EXPECT_TRUE(state.project.Types[TypeBox::Html]);
  EXPECT_TRUE(state.project.Types[TypeBox::Images]);
  EXPECT_FALSE(state.project.Types[TypeBox::AllTypes]);
  EXPECT_EQ(state.project.TypeFilter, "*.htm;*.html;*.gif;*.jpg;*.jpeg;*.png;*.bmp;");
  // The loaded file becomes the first recent project, and the address bar holds the project
  // folder.
  EXPECT_EQ(state.settings.PathFile[0], file);
  EXPECT_EQ(state.project.AddressBar, std::vector<std::string>{site});
  // Menu states are recomputed from the loaded state before SaveProject is checked.
  RefreshCommands(state);
  EXPECT_TRUE(state.commands.MenuEnabled(Command::SaveProject));
  EXPECT_EQ(ui.status[0], "File Path:");
  EXPECT_TRUE(ui.messages.empty());
}

// Case-sensitive group test, folder without trailing separator, skipped lines,
// and an empty index.
TEST_F(ProjectFileReaderTest, TypesFolderAndSkippedLines) {
  // Output digit 4 and a folder without its trailing separator. "A.HTM" does not match the Html
  // group's lower-case patterns, so AllTypes is chosen with filter "*.*".
  WriteProject("[Veltrix Project]\r\n4" + site.substr(0, site.size() - 1) +
               "\r\nA.HTM,10,A\r\nshort,1\r\n..\\x.htm,10,X\r\n");
  ASSERT_TRUE(
      LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file));
  EXPECT_EQ(state.project.ProjectFolder, site);
  EXPECT_EQ(state.project.Entries.EntryPaths, std::vector<std::string>{"A.HTM"});
  EXPECT_TRUE(state.project.Types[TypeBox::AllTypes]);
  EXPECT_FALSE(state.project.Types[TypeBox::Html]);
  EXPECT_EQ(state.project.TypeFilter, "*.*");
  // The two lines skipped are counted in one note after the load; empty
  // lines are no loss and not counted.
  EXPECT_EQ(ui.notes,
            std::vector<std::string>{"2 lines of the project file were skipped: they have fewer "
                                     "than two commas or a path leading out of the project "
                                     "folder."});
  // The same note also appears in the Notice status panel.
  EXPECT_EQ(ui.status[static_cast<std::size_t>(StatusPanel::Notice)], ui.notes[0]);
  EXPECT_TRUE(ui.messages.empty());

  ui.notes.clear();
  // LF-only line endings load too; only "b.htm" is counted, since empty lines are skipped
  // silently.
  WriteProject("[Veltrix Project]\n1" + site + "\na.htm,10,A\n\nb.htm\n\n");
  ASSERT_TRUE(
      LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file));
  EXPECT_EQ(ui.notes, std::vector<std::string>{"1 line of the project file was skipped: it has "
                                               "fewer than two commas or a path leading out of "
                                               "the project folder."});

  ui.notes.clear();
  // A project with no entries still loads, giving a root without children, an empty filter and no
  // note.
  WriteProject("[Veltrix Project]\n1" + site + "\n");
  ASSERT_TRUE(
      LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file));
  EXPECT_TRUE(state.project.Entries.empty());
  EXPECT_EQ(state.project.TypeFilter, "");
  ASSERT_NE(state.project.Index.Root, nullptr);
  EXPECT_FALSE(state.project.Index.Root->HasChildren());
  EXPECT_TRUE(ui.notes.empty());
}

// Each refusal shows its message and leaves the state alone.
TEST_F(ProjectFileReaderTest, RefusedFiles) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string cannot = "File with filename \"" + file + "\" cannot be loaded!";
  // The wrong header case, an output digit of 5 and an empty file all give the generic message; a
  // missing or empty folder gives the folder message.
  const Case cases[] = {
      {"", cannot},
      {"[Veltrix project]\r\n1" + site + "\r\n", cannot},
      {"[Veltrix Project]\r\n5" + site + "\r\n", cannot},
      {"[Veltrix Project]\r\n1" + site + "gone/\r\n",
       "Folder \"" + site + "gone/\" does not exist!"},
      {"[Veltrix Project]\r\n1\r\n", "Folder \"\" does not exist!"},
  };
  // Set once before the loop so each refusal can be shown to leave it unchanged.
  state.project.ScannedFiles = {"1a.htm"};
  state.project.ProjectFolder = "/before/";
  for (const Case& c : cases) {
    WriteProject(c.text);
    ui.messages.clear();
    EXPECT_FALSE(
        LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui, file))
        << c.text;
    ASSERT_EQ(ui.messages.size(), 1u) << c.text;
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(state.project.ProjectFolder, "/before/");
    EXPECT_EQ(state.project.ScannedFiles.size(), 1u);
    EXPECT_FALSE(state.project.IndexExists);
  }
  ui.messages.clear();
  // A project file that does not exist is refused with one message too.
  EXPECT_FALSE(LoadProject(state.project, state.settings, state.controls, state.strings, *state.ui,
                           file + ".missing"));
  EXPECT_EQ(ui.messages.size(), 1u);
}

// The recent list: a known entry moves up, the others keep their order,
// missing files and repeats drop out.
TEST_F(ProjectFileReaderTest, RecentProjects) {
  std::array<std::string, 4> files;
  for (int i = 0; i < 4; ++i) {
    files[i] = (folder / ("r" + std::to_string(i) + ".vtx")).string();
    ASSERT_TRUE(WriteFileAtomically(files[i], "x"));
  }
  Settings settings;
  settings.PathFile = files;
  // A file already first stays in place; files[2] moves to the front and the rest keep their
  // order.
  AddRecentProject(settings, files[0]);
  EXPECT_EQ(settings.PathFile, files);
  AddRecentProject(settings, files[2]);
  EXPECT_EQ(settings.PathFile,
            (std::array<std::string, 4>{files[2], files[0], files[1], files[3]}));

  // Cleaning drops the missing file and the repeat of files[1], pads the end with empty strings
  // and keeps the order of the rest.
  settings.PathFile = {files[0] + ".gone", files[1], files[1], files[3]};
  CleanRecentProjects(settings);
  EXPECT_EQ(settings.PathFile, (std::array<std::string, 4>{files[1], files[3], "", ""}));
}

}  // namespace
}  // namespace veltrix
