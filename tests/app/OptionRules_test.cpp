#include "app/OptionRules.h"

#include <gtest/gtest.h>

#include "app/FolderCommands.h"
#include "project/FolderScan.h"
#include "support/FakeShellServices.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using Lines = std::vector<std::string>;
using testing::FakeShellServices;
using testing::RecordingUi;
using testing::TempFolder;

class OptionRulesTest : public ::testing::Test {
 protected:
  RecordingUi ui;
  FakeShellServices shell;
  AppState state{ui};
  TempFolder folder;

  OptionRulesTest() { state.shell = &shell; }

  void OpenSample() {
    for (const char* file : {"a.htm", "b.gif", "c.txt", "readme", "page_files/p.gif"}) {
      folder.Write(file);
    }
    OpenFolder(state, folder.Folder());
  }
  const Lines& Scanned() const { return state.project.ScannedFiles; }
  Lines RowNames() const {
    Lines names;
    for (const FileListRow& row : state.project.Files.Rows) {
      names.push_back((row.Silver ? "~" : "") + row.Name);
    }
    return names;
  }
};

// Type boxes recode the scanned files and refresh the list; clearing all
// five leaves an empty filter where nothing can be ticked.
TEST_F(OptionRulesTest, TypeBoxesRecodeAndRefresh) {
  OpenSample();
  EXPECT_EQ(Scanned(), (Lines{"2page_files\\p.gif", "0a.htm", "2b.gif", "2c.txt", "2readme"}));

  ApplyTypeBoxes(state, TypeBox::Images, true);
  EXPECT_EQ(state.project.TypeFilter, "*.htm;*.html;*.gif;*.jpg;*.jpeg;*.png;*.bmp;");
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\p.gif", "0a.htm", "0b.gif", "2c.txt", "2readme"}));
  EXPECT_EQ(RowNames(), (Lines{"a.htm", "b.gif", "~c.txt", "~readme"}));

  ApplyTypeBoxes(state, TypeBox::Html, false);
  ApplyTypeBoxes(state, TypeBox::Images, false);
  EXPECT_EQ(state.project.TypeFilter, "");
  EXPECT_EQ(Scanned(), (Lines{"2page_files\\p.gif", "2a.htm", "2b.gif", "2c.txt", "2readme"}));

  ApplyAllTypes(state, true);
  EXPECT_EQ(state.project.TypeFilter, "*.*");
  EXPECT_TRUE(state.controls.FilterButton);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\p.gif", "0a.htm", "0b.gif", "0c.txt", "0readme"}));
  ApplyAllTypes(state, false);
  EXPECT_EQ(state.project.TypeFilter, "*.htm;*.html;");
  EXPECT_TRUE(state.project.Types[TypeBox::Html]);
  EXPECT_FALSE(state.controls.FilterButton);
}

// An HHC output forces HTML alone and disables the other boxes; the single
// page gives them back. Image files become "2".
TEST_F(OptionRulesTest, HhcOutputForcesHtml) {
  OpenSample();
  ApplyTypeBoxes(state, TypeBox::Images, true);
  ApplyOutputKind(state, OutputKind::Hhc);
  EXPECT_EQ(state.project.TypeFilter, "*.htm;*.html;");
  EXPECT_FALSE(state.project.Types[TypeBox::Images]);
  EXPECT_EQ(Scanned(), (Lines{"2page_files\\p.gif", "0a.htm", "2b.gif", "2c.txt", "2readme"}));
  const auto& enabled = state.controls.TypeBoxes;
  EXPECT_TRUE(enabled[static_cast<std::size_t>(TypeBox::Html)]);
  EXPECT_FALSE(enabled[static_cast<std::size_t>(TypeBox::Images)]);
  EXPECT_FALSE(enabled[static_cast<std::size_t>(TypeBox::AllTypes)]);
  ApplyOutputKind(state, OutputKind::SinglePage);
  EXPECT_TRUE(enabled[static_cast<std::size_t>(TypeBox::Images)]);
  EXPECT_TRUE(enabled[static_cast<std::size_t>(TypeBox::AllTypes)]);
}

// Enter flips a box and chooses a radio that is not chosen; on the chosen
// radio it does nothing.
TEST_F(OptionRulesTest, EnterKeys) {
  OpenSample();
  EnterTypeBox(state, TypeBox::Images);
  EXPECT_TRUE(state.project.Types[TypeBox::Images]);
  EnterTypeBox(state, TypeBox::AllTypes);
  EXPECT_EQ(state.project.TypeFilter, "*.*");

  EnterOutputRadio(state, OutputKind::HhcAndPage);
  EXPECT_EQ(state.project.TypeFilter, "*.htm;*.html;");
  const auto revision = state.project.Revisions.Options;
  EnterOutputRadio(state, OutputKind::HhcAndPage);
  EXPECT_EQ(state.project.Revisions.Options, revision);
  EnterOutputRadio(state, OutputKind::SinglePage);
  EXPECT_EQ(state.project.Output, OutputKind::SinglePage);

  state.project.ScannedFiles[1][0] = '1';
  EnterIndexingRadio(state, IndexingType::OnlySelected);  // already chosen: codes stay
  EXPECT_EQ(Scanned()[1], "1a.htm");
  state.project.ScannedFiles[1][0] = '0';
  EnterIndexingRadio(state, IndexingType::All);
  EXPECT_EQ(Scanned()[1], "1a.htm");
}

// The processing indicator follows the output: added links need an output
// that indexes pages.
TEST_F(OptionRulesTest, ProcessingIndicatorFollowsOutput) {
  state.settings.AddLinksTop = true;
  ApplyOutputKind(state, OutputKind::SinglePage);
  EXPECT_TRUE(state.ProcessingIndicatorShown);
  ApplyOutputKind(state, OutputKind::Frameset);
  EXPECT_FALSE(state.ProcessingIndicatorShown);
  state.settings.DeleteIFrame = true;
  ApplyOutputKind(state, OutputKind::Hhc);
  EXPECT_TRUE(state.ProcessingIndicatorShown);
}

// The indexing type recodes in memory and folds case for "_files".
TEST_F(OptionRulesTest, IndexingTypeRecodes) {
  OpenSample();
  ApplyTypeBoxes(state, TypeBox::Images, true);
  ApplyIndexingType(state, IndexingType::AllWithoutFiles);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\p.gif", "1a.htm", "1b.gif", "2c.txt", "2readme"}));
  EXPECT_TRUE(state.commands.ToolbarEnabled(Command::CreateIndexingProject));
  ApplyIndexingType(state, IndexingType::AllInSelectedFolder);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\p.gif", "1a.htm", "1b.gif", "2c.txt", "2readme"}));
}

// The Filter offers one row per extension in order of first appearance;
// its result becomes the filter, none at all "*.*"; Cancel changes nothing.
TEST_F(OptionRulesTest, ChosenTypes) {
  ApplyChosenTypes(state);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Folder is not selected");

  OpenSample();
  ApplyChosenTypes(state);  // cancelled
  ASSERT_EQ(ui.fileTypeRows.size(), 1u);
  Lines masks;
  for (const FileTypeRow& row : ui.fileTypeRows[0]) masks.push_back(row.Mask + "=" + row.TypeName);
  EXPECT_EQ(masks, (Lines{"*.gif=gif file", "*.htm=htm file", "*.txt=txt file"}));
  EXPECT_EQ(state.project.TypeFilter, "*.htm;*.html;");

  ui.fileTypeAnswers = {Lines{"*.gif", "*.txt"}};
  ApplyChosenTypes(state);
  EXPECT_EQ(state.project.TypeFilter, "*.gif;*.txt;");
  EXPECT_TRUE(state.project.Types[TypeBox::AllTypes]);
  EXPECT_FALSE(state.project.Types[TypeBox::Html]);
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\p.gif", "2a.htm", "0b.gif", "0c.txt", "2readme"}));

  ui.fileTypeAnswers = {Lines{}};
  ApplyChosenTypes(state);
  EXPECT_EQ(state.project.TypeFilter, "*.*");
  EXPECT_EQ(Scanned(), (Lines{"0page_files\\p.gif", "0a.htm", "0b.gif", "0c.txt", "0readme"}));
}

// Ticking by path: "0" becomes "1", "1" stays, "2" and unknown paths say so.
TEST_F(OptionRulesTest, TickScannedFile) {
  OpenSample();
  EXPECT_EQ(TickScannedFile(state.project, "a.htm"), TickOutcome::Ticked);
  EXPECT_EQ(TickScannedFile(state.project, "a.htm"), TickOutcome::AlreadyTicked);
  EXPECT_EQ(TickScannedFile(state.project, "b.gif"), TickOutcome::NotEligible);
  EXPECT_EQ(TickScannedFile(state.project, "nope.htm"), TickOutcome::NotFound);
  EXPECT_EQ(Scanned()[1], "1a.htm");
}

}  // namespace
}  // namespace veltrix

namespace veltrix {
namespace {

// The program's own output is never picked automatically, however the
// selection is remade (opening, reopening, the indexing type, the types, the
// output kind); a tick by hand stays possible.
TEST_F(OptionRulesTest, OwnOutputIsNeverPickedAutomatically) {
  for (const char* file : {"a.html", "toc.html", "toc-index.html", "toc_files/5.gif",
                           "toc-index_files/5.gif", "sub/toc.html"}) {
    folder.Write(file);
  }
  state.project.Indexing = IndexingType::All;
  OpenFolder(state, folder.Folder());
  EXPECT_EQ(Scanned(), (Lines{"1sub\\toc.html", "2toc-index_files\\5.gif", "2toc_files\\5.gif",
                              "1a.html", "1toc-index.html", "0toc.html"}));

  ApplyAllTypes(state, true);
  EXPECT_EQ(Scanned(), (Lines{"1sub\\toc.html", "1toc-index_files\\5.gif", "0toc_files\\5.gif",
                              "1a.html", "1toc-index.html", "0toc.html"}));

  // The frameset writes toc.html, toc-index.html and both files folders.
  ApplyOutputKind(state, OutputKind::Frameset);
  EXPECT_EQ(Scanned(), (Lines{"1sub\\toc.html", "0toc-index_files\\5.gif", "0toc_files\\5.gif",
                              "1a.html", "0toc-index.html", "0toc.html"}));

  EXPECT_EQ(TickScannedFile(state.project, "toc.html"), TickOutcome::Ticked);
  EXPECT_EQ(Scanned().back(), "1toc.html");
  ApplyIndexingType(state, IndexingType::AllInSelectedFolder);
  EXPECT_EQ(Scanned(), (Lines{"0sub\\toc.html", "0toc-index_files\\5.gif", "0toc_files\\5.gif",
                              "1a.html", "0toc-index.html", "0toc.html"}));
  ReopenFolder(state);
  EXPECT_EQ(Scanned(), (Lines{"0sub\\toc.html", "0toc-index_files\\5.gif", "0toc_files\\5.gif",
                              "1a.html", "0toc-index.html", "0toc.html"}));
}

}  // namespace
}  // namespace veltrix
