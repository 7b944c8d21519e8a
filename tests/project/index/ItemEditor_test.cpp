#include "project/index/ItemEditor.h"

#include "project/index/IndexEditing.h"
#include "project/index/IndexFixture.h"
#include "project/index/IndexPhase.h"
#include "project/index/IndexSelection.h"
#include "project/index/IndexTree.h"
#include "support/TempFolder.h"

namespace veltrix {
namespace {

using testing::Entry;
using testing::IndexFixture;

class ItemEditorTest : public IndexFixture {
 protected:
  ItemEditorTest() {
    state.project.RootCaption = "TOC";
    state.project.TypeFilter = "*.htm;";
    SetEntries({{"a", "a.htm", "12"}, {"2F\\x", "f\\x.htm", "9"}, {"2F\\y", "f\\y.htm", "9"}});
    EnterIndexPhase(project, settings, strings, ui);
  }
  ItemEditorSetup Open(std::string_view item) {
    UpdateSelection(project, settings, strings, ui, At(item));
    return PrepareItemEditor(project, settings, state.strings, state.project.Index.Selected);
  }
  // Runs the command with the editor's values changed by `change`.
  void Edit(std::string_view item, const std::function<void(ItemEditorValues&)>& change) {
    UpdateSelection(project, settings, strings, ui, At(item));
    EditSelectedItem(project, settings, strings, ui, [&](const ItemEditorSetup& setup) {
      ItemEditorValues values = setup.Values;
      change(values);
      return std::optional<ItemEditorValues>(values);
    });
  }
  const TextColumn& Titles() const { return state.project.Entries.EntryTitles; }
};

// How the editor opens for each kind of item, with pictures on and off.
TEST_F(ItemEditorTest, FillsEachMode) {
  struct Case {
    const char* item;
    bool useImage;
    ItemEditorMode mode;
    bool file, folderList, pageList;
    std::int64_t folderRow, pageRow;
    const char* file_;
  };
  const Case cases[] = {
      {"", true, ItemEditorMode::Folder, false, false, false, 2, 0, ""},
      {"F", true, ItemEditorMode::Folder, false, true, false, 2, 0, ""},
      {"F", false, ItemEditorMode::Folder, false, false, false, 0, 0, ""},
      {"a", true, ItemEditorMode::Page, true, false, true, 0, 4, "a.htm"},
      {"F/x", false, ItemEditorMode::Page, true, false, false, 0, 2, "f/x.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    state.settings.UseImage = c.useImage;
    RebuildIndexTree(project, settings);
    ExpandFrom(project, settings, At(""));
    const ItemEditorSetup setup = Open(c.item);
    EXPECT_EQ(setup.Mode, c.mode);
    EXPECT_EQ(setup.FileEnabled, c.file);
    EXPECT_EQ(setup.FolderListEnabled, c.folderList);
    EXPECT_EQ(setup.PageListEnabled, c.pageList);
    EXPECT_EQ(setup.Values.FolderRow, c.folderRow);
    EXPECT_EQ(setup.Values.PageRow, c.pageRow);
    EXPECT_EQ(setup.Values.File,
              *c.file_ ? state.project.ProjectFolder + testing::TempFolder::Native(c.file_) : "");
    EXPECT_EQ(setup.Values.Name, At(c.item)->Text);
    EXPECT_EQ(setup.Browse.Filter, "Filter - *.htm;|*.htm;");
    EXPECT_EQ(setup.Browse.StartFolder, state.project.ProjectFolder);
  }
}

// Only a last "<" or ">" is taken off while typing.
TEST(ItemEditorNameTest, DropsATrailingAngleBracket) {
  EXPECT_EQ(EditedName("Intro<"), "Intro");
  EXPECT_EQ(EditedName("Intro>"), "Intro");
  EXPECT_EQ(EditedName("In<tro"), "In<tro");
  EXPECT_EQ(EditedName("<"), "");
  EXPECT_EQ(EditedName(""), "");
}

// A sibling's name asks first: OK goes back to editing with the old name,
// Cancel keeps the duplicate. An unchanged name or a folder's name for a
// topic asks nothing.
TEST_F(ItemEditorTest, DuplicateNameAsksOkCancel) {
  ItemEditorSetup setup = Open("F/x");
  ItemEditorValues values = setup.Values;
  values.Name = "y";
  ui.answers = {true};
  EXPECT_FALSE(ConfirmItemEditor(project, strings, ui, setup, values));
  EXPECT_EQ(values.Name, "x");
  EXPECT_EQ(ui.questions.back(), "Item with such name already exists! Please enter new name.");

  values.Name = "y";
  ui.answers = {false};
  EXPECT_TRUE(ConfirmItemEditor(project, strings, ui, setup, values));
  EXPECT_EQ(values.Name, "y");

  setup = Open("a");
  values = setup.Values;
  values.Name = "F";  // a folder: not a topic sibling
  EXPECT_TRUE(ConfirmItemEditor(project, strings, ui, setup, values));
  values.Name = "a";
  EXPECT_TRUE(ConfirmItemEditor(project, strings, ui, setup, values));
  EXPECT_EQ(ui.questions.size(), 2u);
}

// A file outside the project folder is refused with string 147, browsed or
// typed; letter case does not matter for the folder's prefix.
TEST_F(ItemEditorTest, FilesOutsideTheFolderAreRefused) {
  const ItemEditorSetup setup = Open("a");
  const std::string folder = state.project.ProjectFolder;
  std::string file = setup.Values.File;
  ui.dialogAnswers = {"/elsewhere/b.htm", folder + "sub/b.htm", folder + "../b.htm"};
  BrowseItemFile(project, strings, ui, setup, file);
  EXPECT_EQ(file, setup.Values.File);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "File \"/elsewhere/b.htm\" cannot be added to project because it is located outside "
            "of project folder!");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  BrowseItemFile(project, strings, ui, setup, file);
  EXPECT_EQ(file, folder + "sub/b.htm");
  BrowseItemFile(project, strings, ui, setup, file);
  EXPECT_EQ(file, folder + "sub/b.htm");
  EXPECT_EQ(ui.messages.size(), 2u);

  ItemEditorValues values = setup.Values;
  values.File = "/elsewhere/b.htm";
  EXPECT_FALSE(ConfirmItemEditor(project, strings, ui, setup, values));
  EXPECT_EQ(values.File, setup.Values.File);
  EXPECT_EQ(ui.messages.size(), 3u);
}

// What each change stores, and that one confirmed edit is one history step
// (none when nothing changed).
TEST_F(ItemEditorTest, AppliesChangesWithOneHistoryStep) {
  Edit("F/x", [](ItemEditorValues&) {});
  EXPECT_EQ(state.project.Undo.UndoCount, 0);

  Edit("F/x", [](ItemEditorValues& v) { v.Name = "Intro"; });
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a", "2F\\Intro", "2F\\y"}));
  EXPECT_EQ(At("F/Intro"), state.project.Index.Selected);
  EXPECT_EQ(state.project.Undo.UndoCount, 1);

  Edit("F", [](ItemEditorValues& v) {
    v.Name = "Guide";
    v.FolderRow = 3;
  });
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a", "3Guide\\Intro", "3Guide\\y"}));
  EXPECT_EQ(At("Guide")->Picture, 7);
  EXPECT_EQ(state.project.Undo.UndoCount, 2);

  Touch("b.htm");
  Edit("a", [&](ItemEditorValues& v) {
    v.File = state.project.ProjectFolder + "b.htm";
    v.PageRow = 20;
  });
  EXPECT_EQ(state.project.Entries.EntryPaths[0], "b.htm");
  EXPECT_EQ(state.project.Entries.EntryImages[0], "28");
  EXPECT_EQ(At("a")->Picture, 28);
  EXPECT_EQ(At("a"), state.project.Index.Selected);
  EXPECT_EQ(state.project.Undo.UndoCount, 3);

  Edit("", [](ItemEditorValues& v) { v.Name = "Contents"; });
  EXPECT_EQ(state.project.RootCaption, "Contents");
  EXPECT_EQ(At("")->Text, "Contents");
}

// A changed file is stored relative to the folder, and the tree is rebuilt
// so the item's dimming follows the new file.
TEST_F(ItemEditorTest, ChangedFileRedrawsDimming) {
  Edit("a", [&](ItemEditorValues& v) { v.File = state.project.ProjectFolder + "new/gone.htm"; });
  EXPECT_EQ(state.project.Entries.EntryPaths[0], "new\\gone.htm");
  EXPECT_TRUE(At("a")->Dimmed);
}

}  // namespace
}  // namespace veltrix
