/*
 * Tests how settings are loaded from index.ini into Settings and the project's address bar, how
 * they are saved back, the key-by-key reading rules, and where index.ini lives: the program folder
 * or the configuration folder. Each fixture test gets a temporary program folder, a recording UI
 * and an AppState reset to defaults. LoadSettings reports its progress through RecordingHooks,
 * which logs each call in order. Settings are compared through Written, which renders every
 * persisted key through its own writer, so two Settings match only when every saved value matches.
 * The permission tests run unprivileged so that chmod limits actually apply.
 */
#include "app/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <random>

#include "app/AppState.h"
#include "platform/UserFolders.h"
#include "settings/IndexIni.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsTestFolder.h"
#include "support/ChildProcess.h"
#include "support/RecordingUi.h"

namespace veltrix {
namespace {

using testing::SettingsTestFolder;

// Records what LoadSettings asks of the window, in order.
class RecordingHooks : public SettingsWindowHooks {
 public:
  // The state is held by reference so that AddressBarFilled can copy the address bar at the moment
  // of the call; the AppState must outlive these hooks.
  explicit RecordingHooks(const AppState& state) : state_(state) {}

  // Each hook appends its name here, so a test can check the whole calling order and how many
  // times each hook ran.
  std::vector<std::string> calls;
  std::vector<std::string> addressBarWhenFilled;
  std::vector<std::int64_t> priorities;
  std::vector<WindowGeometry> placements;

  void AddressBarFilled() override {
    calls.push_back("address bar");
    // This is a copy taken during the callback, so a test can confirm that the list was already
    // complete when the hook fired.
    addressBarWhenFilled = state_.project.AddressBar;
  }
  void RecentProjectsRead() override { calls.push_back("recent projects"); }
  void ApplyPriority(std::int64_t priority) override {
    calls.push_back("priority");
    priorities.push_back(priority);
  }
  void PlaceWindow(const WindowGeometry& geometry) override {
    calls.push_back("place window");
    placements.push_back(geometry);
  }

 private:
  const AppState& state_;
};

// Every persisted setting as it would be written, by key.
std::vector<std::pair<std::string, std::string>> Written(const Settings& settings) {
  // The order follows PersistedSettingKeys, so two results can be compared position by position,
  // and the save test can build the exact expected file text from them.
  std::vector<std::pair<std::string, std::string>> values;
  for (const SettingKey& key : PersistedSettingKeys()) {
    values.emplace_back(std::string(key.Name), key.Write(settings));
  }
  return values;
}

// ResetSettings supplies the default values; a default-constructed Settings is not relied on to
// hold them.
Settings DefaultSettings() {
  Settings settings;
  ResetSettings(settings);
  return settings;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  // hooks(state) binds a reference to state, which works only because state is declared before
  // hooks in the member list below.
  SettingsStoreTest() : state(ui), hooks(state) {
    state.ProgramFolder = folder.Path();
    ResetSettings(state.settings);
  }

  void WriteIni(std::string_view bytes) { folder.Write("index.ini", bytes); }

  // An empty argument means no start-up folder was given.
  bool Load(const std::string& argument = "") {
    return LoadSettings(state.settings, state.project, state.ProgramFolder, argument, hooks);
  }

  SettingsTestFolder folder;
  testing::RecordingUi ui;
  AppState state;
  RecordingHooks hooks;
};

// Without index.ini nothing is read and the window is left alone.
TEST_F(SettingsStoreTest, MissingFileKeepsDefaultsAndTouchesNothing) {
  // This value is set before loading to show that a load with no file leaves it untouched.
  state.project.ProjectFolder = "/from/startup/";
  EXPECT_FALSE(Load("/tmp"));
  EXPECT_EQ(Written(state.settings), Written(DefaultSettings()));
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_EQ(state.project.ProjectFolder, "/from/startup/");
  EXPECT_TRUE(state.project.AddressBar.empty());
}

// The first save writes every key, in order, in the one section, CR LF;
// loading it gives every value back.
TEST_F(SettingsStoreTest, DefaultsSavedAndLoadedAgainReproduceEveryKey) {
  ASSERT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));
  const std::string text = folder.Read("index.ini");
  // The expected text is the section header followed by every key=value pair in key order, each
  // ending in CR LF, with nothing else.
  std::string expected = "[Parameters for Veltrix]\r\n";
  for (const auto& [key, value] : Written(state.settings)) expected += key + "=" + value + "\r\n";
  EXPECT_EQ(text, expected);
  // The file stores the heading size as its list index, 2, while after reloading the derived text
  // field holds "16".
  EXPECT_NE(text.find("\r\nHeadingFontSize=2\r\n"), std::string::npos);

  testing::RecordingUi otherUi;
  AppState reloaded(otherUi);
  reloaded.ProgramFolder = folder.Path();
  ResetSettings(reloaded.settings);
  RecordingHooks otherHooks(reloaded);
  ASSERT_TRUE(
      LoadSettings(reloaded.settings, reloaded.project, reloaded.ProgramFolder, "", otherHooks));
  EXPECT_EQ(Written(reloaded.settings), Written(state.settings));
  EXPECT_EQ(reloaded.settings.HeadingFontSizeText, "16");
}

// Values other than the defaults survive a save and a load, list texts
// included, without the Options dialog having been opened.
TEST_F(SettingsStoreTest, ChangedValuesRoundTrip) {
  // s refers to state.settings itself, so every change below is what SaveSettings writes.
  Settings& s = state.settings;
  s.Language = "Deutsch";
  s.Active = "#123456";
  // The literal is split so that the escape \xfc stops there and does not swallow the hex digit c
  // that follows; leading and trailing spaces must also survive the round trip.
  s.Previous =
      " Zur\xfc"
      "ck ";
  s.BgImage = "back ground.gif";
  s.UseTitle = true;
  s.UseName = false;
  s.AddLinksCenter = false;
  s.Encoding = "windows-1251";
  // MakeFolder returns an existing path; a PathProjectFile that names a missing folder is replaced
  // when the file is read.
  s.PathProjectFile = folder.MakeFolder("projects");
  // Gaps in the recent list keep each path in its own numbered slot.
  s.PathFile = {"/a/one.vtx", "", "/c/three.vtx", ""};
  s.OpenPanel = 3;
  s.FrameWidth = 4;
  s.TextSize = 9;
  s.FontName = 14;
  s.HeadingFontSize = 6;
  s.Tip = 17;
  s.Picture = 5;
  // A priority of 0 differs from the default of 1, so it has to be written explicitly.
  s.Priority = 0;
  s.IndexStyle = IndexPageStyle::Modern;
  s.Chm = true;
  s.Top = 10;
  s.Left = 20;
  s.Width = 1000;
  s.Height = 700;
  ASSERT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));

  // Reading with ReadSettingsFields into fresh defaults skips the file lookup and the window
  // hooks.
  Settings loaded = DefaultSettings();
  std::string bytes = folder.Read("index.ini");
  ReadSettingsFields(ReadIndexIniLines(bytes), loaded);
  EXPECT_EQ(Written(loaded), Written(s));
  // The derived texts follow the saved indices: FrameWidth 4 gives "35", TextSize 9 gives "20",
  // FontName 14 gives Courier New, and HeadingFontSize 6 gives "24".
  EXPECT_EQ(loaded.FrameWidthText, "35");
  EXPECT_EQ(loaded.TextSizeText, "20");
  EXPECT_EQ(loaded.FontNameText, "\"Courier New\", monospace");
  EXPECT_EQ(loaded.HeadingFontSizeText, "24");
}

// One index.ini text together with the checks on the Settings read from it.
struct ParseCase {
  const char* ini;
  std::function<void(const Settings&)> check;
};

// The reading rules, one index.ini text each.
TEST_F(SettingsStoreTest, ParsingRules) {
  const std::string existing = folder.MakeFolder("exists");
  const Settings defaults = DefaultSettings();
  // Flags: "yes" reads as false, "1x" as true, and an empty value keeps the default. Numbers must
  // be plain digits that fit in 32 bits; a minus sign, a space, trailing text or an overflow keeps
  // the default, while leading zeros are allowed. For section, case and duplicates: keys match
  // without regard to case, even under another section, and the first occurrence wins. A space
  // before the key or before "=" means the key does not match. CR, LF and CR LF each end a line.
  const ParseCase cases[] = {
      {"UseImage=yes", [](const Settings& s) { EXPECT_FALSE(s.UseImage); }},
      {"UseImage=1x", [](const Settings& s) { EXPECT_TRUE(s.UseImage); }},
      {"UseImage=", [](const Settings& s) { EXPECT_TRUE(s.UseImage); }},
      {"UseName=0", [](const Settings& s) { EXPECT_FALSE(s.UseName); }},
      {"TextSize=-1", [](const Settings& s) { EXPECT_EQ(s.TextSize, 2); }},
      {"TextSize= 3", [](const Settings& s) { EXPECT_EQ(s.TextSize, 2); }},
      {"TextSize=3a", [](const Settings& s) { EXPECT_EQ(s.TextSize, 2); }},
      {"TextSize=2147483648", [](const Settings& s) { EXPECT_EQ(s.TextSize, 2); }},
      {"TextSize=99999999999999999999999999", [](const Settings& s) { EXPECT_EQ(s.TextSize, 2); }},
      {"TextSize=5",
       [](const Settings& s) {
         EXPECT_EQ(s.TextSize, 5);
         // Index 5 turns the text size into "13".
         EXPECT_EQ(s.TextSizeText, "13");
       }},
      {"TextSize=0000000000000000000000000005",
       [](const Settings& s) { EXPECT_EQ(s.TextSizeText, "13"); }},
      {"TextSize=99",
       [](const Settings& s) {
         EXPECT_EQ(s.TextSize, 99);
         // An index beyond the list is stored as given, while its derived text falls back to "10".
         EXPECT_EQ(s.TextSizeText, "10");
       }},
      {"TextSize=2147483647", [](const Settings& s) { EXPECT_EQ(s.TextSize, 2147483647); }},
      {"FontName=3",
       [](const Settings& s) { EXPECT_EQ(s.FontNameText, "\"Comic Sans MS\", sans-serif"); }},
      {"HeadingFontSize=3", [](const Settings& s) { EXPECT_EQ(s.HeadingFontSizeText, "18"); }},
      {"HeadingFontSize=7",
       [](const Settings& s) {
         EXPECT_EQ(s.HeadingFontSize, 7);
         // An index of 7 is stored, but its heading text falls back to "16", the same as the
         // default index of 2.
         EXPECT_EQ(s.HeadingFontSizeText, "16");
       }},
      {"FrameWidth=0", [](const Settings& s) { EXPECT_EQ(s.FrameWidthText, "15"); }},
      {"ImageTopics=33", [](const Settings& s) { EXPECT_EQ(s.ImageTopics, 33); }},
      {"Priority=2", [](const Settings& s) { EXPECT_EQ(s.Priority, 2); }},
      {"Priority=0", [](const Settings& s) { EXPECT_EQ(s.Priority, 0); }},
      {"Priority=3", [](const Settings& s) { EXPECT_EQ(s.Priority, 1); }},
      {"Priority=high", [](const Settings& s) { EXPECT_EQ(s.Priority, 1); }},
      {"IndexStyle=Modern",
       [](const Settings& s) { EXPECT_EQ(s.IndexStyle, IndexPageStyle::Modern); }},
      {"IndexStyle=modern\r\nIndexStyle=classic",
       [](const Settings& s) { EXPECT_EQ(s.IndexStyle, IndexPageStyle::Modern); }},
      {"IndexStyle=fancy",
       [](const Settings& s) { EXPECT_EQ(s.IndexStyle, IndexPageStyle::Classic); }},
      {"Chm=1", [](const Settings& s) { EXPECT_TRUE(s.Chm); }},
      {"Encoding=utf", [](const Settings& s) { EXPECT_EQ(s.Encoding, "none"); }},
      {"Encoding=utf8", [](const Settings& s) { EXPECT_EQ(s.Encoding, "utf8"); }},
      {"[Elsewhere]\r\nusetitle=1", [](const Settings& s) { EXPECT_TRUE(s.UseTitle); }},
      {"UseTitle=1\r\nUseTitle=0", [](const Settings& s) { EXPECT_TRUE(s.UseTitle); }},
      {" UseTitle=1", [](const Settings& s) { EXPECT_FALSE(s.UseTitle); }},
      {"UseTitle =1", [](const Settings& s) { EXPECT_FALSE(s.UseTitle); }},
      {"UseTitle=1\rUseHead=1\nCorrect=1",
       [](const Settings& s) {
         // Here each line ends in a different way, and all three keys are still read.
         EXPECT_TRUE(s.UseTitle);
         EXPECT_TRUE(s.UseHead);
         EXPECT_TRUE(s.Correct);
       }},
      {"Previous=", [](const Settings& s) { EXPECT_EQ(s.Previous, "Previous"); }},
      {"Previous= back ", [](const Settings& s) { EXPECT_EQ(s.Previous, " back "); }},
      {"Next=a=b", [](const Settings& s) { EXPECT_EQ(s.Next, "a=b"); }},
      {"Active=not a colour", [](const Settings& s) { EXPECT_EQ(s.Active, "not a colour"); }},
      {"PathProjectFile=/no/such/folder",
       [](const Settings& s) { EXPECT_EQ(s.PathProjectFile, DocumentsFolder()); }},
      {"PathFile2=/x/b.vtx",
       [](const Settings& s) {
         // PathFile2 fills the second slot only and leaves the first one empty.
         EXPECT_EQ(s.PathFile[0], "");
         EXPECT_EQ(s.PathFile[1], "/x/b.vtx");
       }},
      {"AddLinksCenter=0\r\nAddLinksLeft=0",
       [](const Settings& s) {
         EXPECT_FALSE(s.AddLinksCenter);
         EXPECT_FALSE(s.AddLinksLeft);
       }},
      {"Top=abc\r\nLeft=-5\r\nWidth=1000",
       [](const Settings& s) {
         // The unreadable Top and the negative Left both fall back to 4, and the missing Height
         // takes its default of 580.
         EXPECT_EQ(s.Top, 4);
         EXPECT_EQ(s.Left, 4);
         EXPECT_EQ(s.Width, 1000);
         EXPECT_EQ(s.Height, 580);
       }},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.ini);
    // Each case starts from its own copy of the defaults, so no value carries over from one case
    // into the next.
    Settings settings = defaults;
    ReadSettingsFields(ReadIndexIniLines(c.ini), settings);
    c.check(settings);
  }

  Settings settings = defaults;
  // This case sits outside the table because its text is built at run time from a folder that
  // exists; an existing folder is kept as read.
  ReadSettingsFields(ReadIndexIniLines("PathProjectFile=" + existing), settings);
  EXPECT_EQ(settings.PathProjectFile, existing);
}

// The geometry defaults apply once the file is read, even when an earlier
// value differed; the window is placed from them.
TEST_F(SettingsStoreTest, GeometryDefaultsWhenTheFileIsRead) {
  // The file holds neither Width nor Height, so the 772 and 580 checked below come from defaults
  // applied on reading, not from these earlier values.
  state.settings.Width = 300;
  state.settings.Height = 555;
  WriteIni("[Parameters for Veltrix]\r\nTop=12\r\nLeft=34\r\n");
  ASSERT_TRUE(Load());
  ASSERT_EQ(hooks.placements.size(), 1u);
  EXPECT_EQ(hooks.placements[0].Top, 12);
  EXPECT_EQ(hooks.placements[0].Left, 34);
  EXPECT_EQ(hooks.placements[0].Width, 772);
  EXPECT_EQ(hooks.placements[0].Height, 580);
  // Every hook runs exactly once and in this order: the window is placed last.
  EXPECT_EQ(
      (std::vector<std::string>{"address bar", "recent projects", "priority", "place window"}),
      hooks.calls);
  // The default priority of 1 is passed to the window.
  EXPECT_EQ(hooks.priorities, std::vector<std::int64_t>{1});
}

// Dir1..Dir10: reading stops at the first empty value; missing folders and
// repeats (without regard to case) are skipped; a separator is added.
TEST_F(SettingsStoreTest, AddressBarFromDirKeys) {
  // "Aa" and "AA" are different folders on a case-sensitive file system, yet Dir3 is dropped as a
  // repeat of Dir1 because repeats are compared without regard to case.
  const std::string a = folder.MakeFolder("Aa");
  folder.MakeFolder("AA");
  const std::string b = folder.MakeFolder("b");
  const std::string c = folder.MakeFolder("c");
  // Dir1 has no trailing separator, and the stored entry gets one. Dir2 does not exist and is
  // skipped. The empty Dir5 stops reading, so Dir6 is never reached.
  WriteIni("[Parameters for Veltrix]\r\nDir1=" + a.substr(0, a.size() - 1) +
           "\r\nDir2=" + folder.Path() + "gone\r\nDir3=" + folder.Path() + "AA/\r\nDir4=" + b +
           "\r\nDir5=\r\nDir6=" + c + "\r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(state.project.AddressBar, (std::vector<std::string>{a, b}));
  EXPECT_EQ(hooks.addressBarWhenFilled, state.project.AddressBar);

  // The missing folder and everything after the list are gone after saving.
  ASSERT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));
  const std::string text = folder.Read("index.ini");
  // The surviving entries are renumbered from Dir1 with no gap.
  EXPECT_NE(text.find("Dir1=" + a + "\r\nDir2=" + b + "\r\n"), std::string::npos);
  for (const char* key : {"Dir3=", "Dir4=", "Dir5=", "Dir6=", "gone"}) {
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  }
}

// A start-up folder leads the address bar and becomes the project folder;
// an empty one leaves the project folder empty; the list keeps ten entries.
TEST_F(SettingsStoreTest, StartupFolderArgument) {
  const std::string start = folder.MakeFolder("start");
  folder.Write("start/page.htm", "x");
  const std::string empty = folder.MakeFolder("empty");
  std::string ini;
  for (int n = 1; n <= 10; ++n) {
    ini += "Dir" + std::to_string(n) + "=" + folder.MakeFolder("d" + std::to_string(n)) + "\r\n";
  }
  WriteIni(ini);
  // The argument is given without a trailing separator. Because start holds a file, it becomes the
  // project folder with a separator added.
  ASSERT_TRUE(Load(start.substr(0, start.size() - 1)));
  EXPECT_EQ(state.project.ProjectFolder, start);
  ASSERT_EQ(state.project.AddressBar.size(), 10u);
  EXPECT_EQ(state.project.AddressBar[0], start);
  // Putting the argument first pushes d10 out, so the list stays at ten entries ending with d9.
  EXPECT_EQ(state.project.AddressBar[9], folder.Path() + "d9/");

  // The argument already listed in Dir1 is not repeated.
  WriteIni("Dir1=" + start + "\r\nDir2=" + empty + "\r\n");
  state.project.AddressBar.clear();
  ASSERT_TRUE(Load(start));
  EXPECT_EQ(state.project.AddressBar, (std::vector<std::string>{start, empty}));

  state.project.AddressBar.clear();
  // The folder holds no files, so the project folder is left empty, although the folder still
  // leads the address bar.
  ASSERT_TRUE(Load(empty));
  EXPECT_EQ(state.project.ProjectFolder, "");
  EXPECT_EQ(state.project.AddressBar, (std::vector<std::string>{empty, start}));

  state.project.AddressBar.clear();
  state.project.ProjectFolder = "/previous/";
  // A missing folder clears the earlier project folder and leaves the address bar exactly as the
  // file gives it.
  ASSERT_TRUE(Load(folder.Path() + "missing"));
  EXPECT_EQ(state.project.ProjectFolder, "");
  EXPECT_EQ(state.project.AddressBar, (std::vector<std::string>{start, empty}));
}

// Saving keeps other sections, unknown keys and comments, replaces keys in
// place and writes CR LF only.
TEST_F(SettingsStoreTest, SaveKeepsWhatItDoesNotKnow) {
  // The input uses LF only and has a comment, sections before and after ours, an unknown key and a
  // lower-case spelling of UseImage.
  WriteIni(
      "; my settings\n[Before]\nUseImage=0\n\n[Parameters for Veltrix]\nCustom=kept\nuseimage=0\n"
      "Dir1=/old/\nDir7=/older/\n\n[After]\nOther=1\n");
  state.settings.UseImage = true;
  ASSERT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));
  const std::string text = folder.Read("index.ini");
  // The rfind at position 0 checks a prefix: the lower-case useimage line is replaced in place
  // with the key's own spelling and the new value, right after Custom.
  EXPECT_EQ(text.rfind("; my settings\r\n[Before]\r\nUseImage=0\r\n\r\n[Parameters for Veltrix]\r\n"
                       "Custom=kept\r\nUseImage=1\r\n",
                       0),
            0u);
  EXPECT_NE(text.find("\r\n\r\n[After]\r\nOther=1\r\n"), std::string::npos);
  // The address bar is empty, so the old Dir keys are removed rather than kept.
  EXPECT_EQ(text.find("Dir1="), std::string::npos);
  EXPECT_EQ(text.find("Dir7="), std::string::npos);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << i;
    }
  }
  // Keys missing from the section are added at its end, before the blank line that separates it
  // from [After].
  EXPECT_EQ(text.find("Height=580\r\n[After]"), std::string::npos);  // blank line kept
}

// An old file that cannot be read is not replaced (its unknown keys would be
// lost); a folder that cannot be written leaves the old file as it was.
TEST_F(SettingsStoreTest, FailedSaveLeavesTheOldFile) {
  const std::string path = folder.Write("index.ini", "[Parameters for Veltrix]\r\nCustom=1\r\n");
  const std::string locked = folder.MakeFolder("locked");
  folder.Write("locked/index.ini", "Custom=2\r\n");
  // A root process ignores permission bits, so the folder is handed to an unprivileged user for
  // the chmod calls to have any effect.
  testing::HandToUnprivilegedUser(folder.path());
  testing::RunUnprivileged([&] {
    ::chmod(path.c_str(), 0200);
    // With mode 0200 the owner can write the file but cannot read it. The save refuses, so
    // Custom=1 is not lost.
    EXPECT_FALSE(SaveSettingsTo(path, state.settings, {}));
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(folder.Read("index.ini"), "[Parameters for Veltrix]\r\nCustom=1\r\n");

    ::chmod(locked.c_str(), 0500);
    EXPECT_FALSE(SaveSettingsTo(locked + "index.ini", state.settings, {}));
    ::chmod(locked.c_str(), 0700);
    EXPECT_EQ(folder.Read("locked/index.ini"), "Custom=2\r\n");
  });
}

// A read-only program folder keeps index.ini in the configuration folder,
// which saving creates.
TEST_F(SettingsStoreTest, ReadOnlyProgramFolderUsesTheConfigurationFolder) {
  SettingsTestFolder config;
  testing::HandToUnprivilegedUser(config.path());
  testing::HandToUnprivilegedUser(folder.path());
  testing::RunUnprivileged([&] {
    // Pointing XDG_CONFIG_HOME at a temporary folder keeps the configuration path inside the test.
    testing::ScopedEnvironment environment("XDG_CONFIG_HOME", config.Path());
    EXPECT_EQ(IndexIniPath(folder.Path()), folder.Path() + "index.ini");
    ::chmod(folder.Path().c_str(), 0500);
    // Once the program folder is read-only, the path moves to veltrix/index.ini under the
    // configuration folder.
    EXPECT_EQ(IndexIniPath(folder.Path()), config.Path() + "veltrix/index.ini");
    state.settings.Tip = 7;
    // Saving creates the veltrix subfolder, which does not exist beforehand.
    EXPECT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_NE(config.Read("veltrix/index.ini").find("\r\nTip=7\r\n"), std::string::npos);
  });
}

// Whatever the bytes, loading survives and leaves every setting at its
// default; saving afterwards works and keeps the bytes before the section.
TEST_F(SettingsStoreTest, AnyBytesGiveDefaultsKeyByKey) {
  // A fixed seed makes the random bytes the same on every run.
  std::mt19937 random(20240611);
  std::string binary(200000, '\0');
  for (char& c : binary) c = static_cast<char>(random() % 256);
  std::string nulKeys;
  for (const SettingKey& key : PersistedSettingKeys()) {
    // Each key name gets a NUL byte after it and before it. None of these lines may be taken as
    // the real key.
    nulKeys += std::string(key.Name) + std::string(1, '\0') + "=1\r\n";
    nulKeys += std::string(1, '\0') + std::string(key.Name) + "=1\n";
  }
  // A 3 MB key that merely starts with "Previous" must not be read as Previous.
  std::string veryLong = "Previous" + std::string(3'000'000, 'x') + "=1";
  // The loop below picks from the first 13 characters of its literal, which include the embedded
  // NUL but not the final CR.
  std::string tenMegabytes;
  while (tenMegabytes.size() < 10'000'000) tenMegabytes += "=\r\n\r\n[x]\n;=;\0\r"[random() % 13];

  const std::pair<const char*, std::string> inputs[] = {
      {"binary", binary},
      {"NUL bytes in keys", nulKeys},
      {"no line ends", std::string(500000, 'k')},
      {"very long line", veryLong},
      {"only line ends", std::string(5'000'000, '\n')},
      {"10 MB", tenMegabytes},
  };
  const auto defaults = Written(DefaultSettings());
  for (const auto& [what, bytes] : inputs) {
    SCOPED_TRACE(what);
    WriteIni(bytes);
    // Resetting before each input keeps a value from an earlier round out of the next check.
    ResetSettings(state.settings);
    state.project.AddressBar.clear();
    ASSERT_TRUE(Load());
    const auto loaded = Written(state.settings);
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], defaults[i]);
    EXPECT_TRUE(state.project.AddressBar.empty());
  }

  // Saving still works after the last, 10 MB input, and the section starts with the default
  // Language line.
  ASSERT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));
  const std::string text = folder.Read("index.ini");
  EXPECT_NE(text.find("[Parameters for Veltrix]\r\nLanguage=English (internal)\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace veltrix

namespace veltrix {
namespace {

// Without a usable program folder index.ini goes to the configuration
// folder (checked without permission bits, so also as root); a save that
// cannot happen reports false and changes nothing.
TEST_F(SettingsStoreTest, ConfigurationFolderAndUnwritablePaths) {
  SettingsTestFolder config;
  // The configuration folder here is not chmodded, so this test also holds when run as root.
  testing::ScopedEnvironment environment("XDG_CONFIG_HOME", config.Path());
  EXPECT_EQ(IndexIniPath(""), config.Path() + "veltrix/index.ini");
  state.ProgramFolder = folder.Path() + "no-such-folder/";
  // A program folder that does not exist sends index.ini to the configuration folder, just as an
  // empty one does.
  EXPECT_EQ(IndexIniPath(state.ProgramFolder), config.Path() + "veltrix/index.ini");
  state.settings.Tip = 7;
  ASSERT_TRUE(SaveSettings(state.settings, state.project.AddressBar, state.ProgramFolder));
  EXPECT_NE(config.Read("veltrix/index.ini").find("\r\nTip=7\r\n"), std::string::npos);

  // A directory named index.ini makes the save fail.
  const std::string directory = folder.MakeFolder("index.ini");
  EXPECT_FALSE(SaveSettingsTo(folder.Path() + "index.ini", state.settings, {}));
  EXPECT_FALSE(SaveSettingsTo(folder.Path() + "missing/index.ini", state.settings, {}));
  // The save does not create missing parent folders.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "missing"));
}

}  // namespace
}  // namespace veltrix
