#include "app/AddressBarCommands.h"

#include <gtest/gtest.h>

#include "project/AddressBar.h"
#include "support/FakeShellServices.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeShellServices;
using testing::RecordingUi;
using testing::TempFolder;

class AddressBarTest : public ::testing::Test {
 protected:
  RecordingUi ui;
  FakeShellServices shell;
  AppState state{ui};
  TempFolder folder;

  AddressBarTest() { state.shell = &shell; }

  std::string Full(const std::string& name) {
    folder.Write(name + "/x.htm");
    return folder.Folder() + name + TempFolder::Separator();
  }
  std::string Missing(const std::string& name) {
    return folder.Folder() + name + TempFolder::Separator();
  }
  void Go(const std::string& text) {
    state.project.AddressText = text;
    GoToAddress(state);
  }
};

// A typed folder opens and moves to the top, case-insensitively unique; an
// eleventh pushes out the oldest.
TEST_F(AddressBarTest, OpensAndKeepsTenNewestFirst) {
  const std::string a = Full("a");
  const std::string b = Full("b");
  Go(a);
  Go(b);
  Go(a.substr(0, a.size() - 1));  // without its trailing separator
  EXPECT_EQ(state.project.AddressBar, (Lines{a, b}));
  EXPECT_EQ(state.project.ProjectFolder, a);
  EXPECT_EQ(state.project.ScannedFiles, (Lines{"0x.htm"}));

  for (int i = 0; i < 10; ++i) {
    PushAddress(state.project.AddressBar, TempFolder::Native("/f" + std::to_string(i)));
  }
  EXPECT_EQ(state.project.AddressBar.size(), 10u);
  EXPECT_EQ(state.project.AddressBar.back(), TempFolder::Native("/f0/"));
}

// A missing folder: the message, the dead entries pruned, and the entry
// before the failed one reopened.
TEST_F(AddressBarTest, MissingFolderPrunesAndReopensThePrevious) {
  const std::string good1 = Full("good1");
  const std::string good2 = Full("good2");
  state.project.AddressBar = {good1, Missing("dead1"), Missing("typed"), good2};
  Go(Missing("typed"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Folder \"" + Missing("typed") + "\" does not exist!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
  // "typed" was entry 2, so entry 1 of the pruned list is opened: good2.
  EXPECT_EQ(state.project.ProjectFolder, good2);
  EXPECT_EQ(state.project.AddressBar, (Lines{good2, good1}));

  // Not in the list: the first entry shows again and nothing opens.
  ui.messages.clear();
  state.project.ProjectFolder = good1;
  Go(Missing("other"));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(state.project.AddressText, good2);
  EXPECT_EQ(state.project.ProjectFolder, good1);
}

// The program's own folder, a disarmed bar and Busy open nothing.
TEST_F(AddressBarTest, WhatOpensNothing) {
  state.ProgramFolder = Full("program");
  Go(state.ProgramFolder);
  EXPECT_TRUE(state.project.ProjectFolder.empty());
  state.project.AddressBarArmed = false;
  Go(Full("a"));
  EXPECT_TRUE(state.project.ProjectFolder.empty());
  state.project.AddressBarArmed = true;
  state.Busy = true;
  Go(Full("a"));
  EXPECT_TRUE(state.project.ProjectFolder.empty());
}

// Up and Down wrap without opening; Clear keeps the first entry.
TEST_F(AddressBarTest, StepsWrapAndClearKeepsFirst) {
  state.project.AddressBar = {"/a/", "/b/", "/c/"};
  state.project.AddressText = "/a/";
  StepAddress(state, -1);
  EXPECT_EQ(state.project.AddressText, "/c/");
  StepAddress(state, +1);
  StepAddress(state, +1);
  EXPECT_EQ(state.project.AddressText, "/b/");
  EXPECT_TRUE(state.project.ProjectFolder.empty());
  ClearAddressHistory(state);
  EXPECT_EQ(state.project.AddressBar, (Lines{"/a/"}));
}

}  // namespace
}  // namespace veltrix
