#include "app/ProjectCommands.h"

#include <gtest/gtest.h>

#include "app/WindowCommands.h"
#include "platform/Files.h"
#include "projectfile/RecentProjects.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

class ProjectCommandsTest : public ::testing::Test {
 protected:
  ProjectCommandsTest() : state(ui) {
    temp.MakeFolder("site");
    temp.MakeFolder("projects");
    state.project.ProjectFolder = site;
    state.settings.PathProjectFile = temp.Folder();
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }

  testing::TempFolder temp;
  const std::string site = temp.Folder() + testing::TempFolder::Native("site/");
  const std::string projects = temp.Folder() + testing::TempFolder::Native("projects/");
  testing::RecordingUi ui;
  AppState state;
};

// Saving writes the index as it stands (titles with commas included) and
// loading it back gives the same lists; both follow the chosen folder and
// the recent list.
TEST_F(ProjectCommandsTest, SaveThenLoadGivesTheSameIndex) {
  state.project.Output = OutputKind::Frameset;
  state.project.Entries.push_back("2docs\\One, two", "docs\\a.htm", "12");
  state.project.Entries.push_back("b", "b.gif", "9");
  const EntryLists saved = state.project.Entries;
  const std::string file = projects + "site.vtx";
  ui.dialogAnswers = {file};
  ASSERT_TRUE(SaveProjectCommand(state));
  EXPECT_EQ(Read(file), "[Veltrix Project]\r\n2" + site +
                            "\r\ndocs\\a.htm,12,2docs\\One, two\r\nb.gif,9,b\r\n");
  EXPECT_EQ(state.settings.PathProjectFile, projects);
  EXPECT_EQ(state.settings.PathFile[0], file);

  state.project.Entries.clear();
  state.project.Output = OutputKind::SinglePage;
  state.settings.PathProjectFile = temp.Folder();
  ui.dialogAnswers = {file};
  ASSERT_TRUE(LoadProjectCommand(state));
  EXPECT_EQ(state.project.Entries, saved);
  EXPECT_EQ(state.project.Output, OutputKind::Frameset);
  EXPECT_EQ(state.settings.PathProjectFile, projects);
  EXPECT_EQ(state.project.Index.Root->Children.size(), 2u);
}

// The save dialog suggests the project folder's name; an empty index saves
// the two header lines and loads as a lone root.
TEST_F(ProjectCommandsTest, EmptyIndexSavesHeaderLinesOnly) {
  struct SaveUi : testing::RecordingUi {
    FileDialogRequest asked;
    std::string ChooseSaveFile(const FileDialogRequest& request) override {
      asked = request;
      return RecordingUi::ChooseSaveFile(request);
    }
  } saveUi;
  state.ui = &saveUi;
  const std::string file = projects + "empty.vtx";
  saveUi.dialogAnswers = {file};
  ASSERT_TRUE(SaveProjectCommand(state));
  EXPECT_EQ(saveUi.asked.SuggestedName, "site.vtx");
  EXPECT_EQ(saveUi.asked.Filter, "Veltrix Project Files|*.vtx");
  EXPECT_EQ(saveUi.asked.StartFolder, temp.Folder());
  EXPECT_EQ(Read(file), "[Veltrix Project]\r\n1" + site + "\r\n");

  saveUi.dialogAnswers = {file};
  ASSERT_TRUE(LoadProjectCommand(state));
  EXPECT_FALSE(state.project.Index.Root->HasChildren());
  EXPECT_TRUE(state.project.IndexExists);
}

// The start folder follows a picked file even when it does not load; Cancel
// changes nothing; a failed write is reported and not remembered.
TEST_F(ProjectCommandsTest, DialogOutcomes) {
  ui.dialogAnswers = {projects + "missing.vtx"};
  EXPECT_FALSE(LoadProjectCommand(state));
  EXPECT_EQ(state.settings.PathProjectFile, projects);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "File with filename \"" + projects + "missing.vtx\" cannot be loaded!");

  EXPECT_FALSE(LoadProjectCommand(state));  // cancelled
  EXPECT_FALSE(SaveProjectCommand(state));
  EXPECT_EQ(state.settings.PathProjectFile, projects);
  EXPECT_EQ(ui.messages.size(), 1u);

  ui.dialogAnswers = {temp.Folder() + "no/such/folder/p.vtx"};
  EXPECT_FALSE(SaveProjectCommand(state));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "This file cannot be saved!");
  EXPECT_EQ(ui.messages[1].icon, MessageIcon::Error);
  EXPECT_EQ(state.settings.PathFile[0], "");
}

// Which dropped or named files count as project files.
TEST(ProjectFileNameTest, ExtensionOccursInVtx) {
  const struct {
    const char* name;
    bool project;
  } cases[] = {
      {"a.vtx", true},  {"a.VTX", true},     {"a.", true},         {"a.v", true},
      {"a.vt", true},   {"folder", true},    {"a.tx", false},      {"a.vtxx", false},
      {"a.htm", false}, {"/x.y/file", true}, {"/x.y/f.vtx", true}, {"a.b.vtx", true},
  };
  for (const auto& c : cases) {
    const std::string name = testing::TempFolder::Native(c.name);
    EXPECT_EQ(IsProjectFileName(name), c.project) << name;
  }
}

// Of several dropped names (CR between them) the first project file loads.
TEST_F(ProjectCommandsTest, DroppedNamesLoadTheFirstProjectFile) {
  const std::string good = projects + "b.vtx";
  ASSERT_TRUE(WriteFileAtomically(good, "[Veltrix Project]\r\n1" + site + "\r\nx.htm,12,x\r\n"));
  EXPECT_TRUE(LoadDroppedNames(state, projects + "a.htm\r" + good + "\r" + projects + "c.vtx"));
  EXPECT_EQ(state.project.Entries.EntryTitles, std::vector<std::string>{"x"});
  EXPECT_EQ(state.settings.PathFile[0], good);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(LoadDroppedNames(state, projects + "a.htm\r\n" + projects + "b.txt"));
}

// Recent items: captions shortened, hidden while empty, the separator with
// the first; an item loads its project and moves it to the top.
TEST_F(ProjectCommandsTest, RecentProjectItems) {
  const std::string one = projects + "one.vtx";
  const std::string two = projects + "two.vtx";
  for (const std::string& file : {one, two}) {
    ASSERT_TRUE(WriteFileAtomically(file, "[Veltrix Project]\r\n1" + site + "\r\n"));
  }
  state.settings.PathFile = {one, two, "", ""};
  RecentProjectMenu menu = RecentProjectMenuItems(state.settings);
  EXPECT_EQ(menu.Shown, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_TRUE(menu.SeparatorShown);
  EXPECT_EQ(menu.Captions[1], ShortenForMenu(two));

  EXPECT_TRUE(OpenRecentProject(state, 1));
  EXPECT_EQ(state.settings.PathFile, (std::array<std::string, 4>{two, one, "", ""}));
  EXPECT_FALSE(OpenRecentProject(state, 3));

  state.settings.PathFile = {"", "", "", ""};
  EXPECT_FALSE(RecentProjectMenuItems(state.settings).SeparatorShown);
}

TEST(ShortenForMenuTest, FollowsTheLengthRules) {
  const std::string a29(29, 'a'), a40(40, 'a'), n27(27, 'n');
  const struct {
    std::string path;
    std::string caption;
  } cases[] = {
      {"/home/u/p.vtx", "/home/u/p.vtx"},
      // long name, long folder: 30 characters of the folder, the name's last 31
      {"/" + a40 + "/" + std::string(35, 'n') + ".vtx", "/" + a29 + ".../..." + n27 + ".vtx"},
      // short name, long folder
      {"/" + a40 + "/short.vtx", "/" + std::string(20, 'a') + ".../short.vtx"},
      // long name, short folder
      {"/home/" + std::string(45, 'n') + ".vtx", "/home/..." + n27 + ".vtx"},
      // a folder part of 31 characters with a short name stays whole
      {"/" + a29 + "/" + std::string(20, 'n') + ".vtx",
       "/" + a29 + "/" + std::string(20, 'n') + ".vtx"},
      {std::string(60, 'n'), "..." + std::string(31, 'n')},
  };
  // Spelled with "/", the cases run with the native separator.
  for (const auto& c : cases) {
    const std::string path = testing::TempFolder::Native(c.path);
    EXPECT_EQ(ShortenForMenu(path), testing::TempFolder::Native(c.caption)) << path;
  }
}

// View Output File shows an existing output only (Stop Indexing is tested
// with the window commands).
TEST_F(ProjectCommandsTest, ViewOutputShowsAnExistingFile) {
  state.OutputFile = site + "toc.html";
  ViewOutputFile(state);
  EXPECT_TRUE(ui.openedOutputs.empty());
  ASSERT_TRUE(WriteFileAtomically(state.OutputFile, "x"));
  ViewOutputFile(state);
  EXPECT_EQ(ui.openedOutputs, std::vector<std::string>{state.OutputFile});
}

}  // namespace
}  // namespace veltrix
