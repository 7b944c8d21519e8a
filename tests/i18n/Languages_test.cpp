#include "i18n/Languages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "app/AppState.h"
#include "i18n/LanguageFile.h"
#include "i18n/StringSlots.h"
#include "platform/Files.h"
#include "settings/SettingsTestFolder.h"
#include "support/RecordingUi.h"

namespace veltrix {
namespace {

class LanguagesTest : public ::testing::Test {
 protected:
  LanguagesTest() : state(ui) {
    state.ProgramFolder = folder.Path();
    folder.MakeFolder("Languages");
  }

  void WriteLanguage(const std::string& name, std::string_view text) {
    folder.Write("Languages/" + name, text);
  }

  // Applies Language and counts the captions calls.
  void Apply() {
    ApplyLanguage(state.strings, state.languages, state.settings, state.ProgramFolder,
                  [this] { ++captionCalls; });
  }

  testing::SettingsTestFolder folder;
  testing::RecordingUi ui;
  AppState state;
  int captionCalls = 0;
};

// Only files for this program and version 3 are listed, in name order, as
// base name or base name - lang; the installer's cp picks the language.
TEST_F(LanguagesTest, ScanListsUsableFiles) {
  WriteLanguage("Deutsch.lng", "[L]\r\nprogram=vtx\r\nversion=3.0\r\nlang=German\r\ncp=1031\r\n");
  WriteLanguage("alpha.LNG", "[L]\r\nPROGRAM= vtx \r\nVersion=3.5\r\n");
  WriteLanguage("Capitals.lng", "[L]\r\nprogram=VTX\r\nversion=3.0\r\n");
  WriteLanguage("Old.lng", "[L]\r\nprogram=vtx\r\nversion=2.9\r\n");
  WriteLanguage("First.lng", "lang=First\r\nprogram=vtx\r\nversion=3\r\n");
  WriteLanguage("Second.lng", "cp=1031\nprogram=vtx\nversion=3\nlang=\n");
  WriteLanguage("Zulu.lng", "x\nprogram=vtx\nversion=3\ncp= 1031 \n");
  WriteLanguage("notes.txt", "program=vtx\nversion=3\n");
  WriteLanguage("lng", "program=vtx\nversion=3\n");
  folder.MakeFolder("Languages/Folder.lng");

  ScanLanguageFiles(state.languages, state.settings, state.ProgramFolder, "1031");
  const LanguageState& languages = state.languages;
  EXPECT_EQ(languages.LanguageFiles,
            (std::vector<std::string>{"English (internal)", "alpha", "Deutsch", "First", "Second",
                                      "Zulu"}));
  EXPECT_EQ(languages.LanguageNames,
            (std::vector<std::string>{"English (internal)", "alpha", "Deutsch - German", "First",
                                      "Second - ", "Zulu"}));
  EXPECT_EQ(languages.InstallerLanguage, "1031");
  EXPECT_EQ(state.settings.Language, "Zulu");  // the last matching cp wins

  // Without an installer language the setting stays; a rescan starts afresh.
  state.settings.Language = "English (internal)";
  ScanLanguageFiles(state.languages, state.settings, state.ProgramFolder, "");
  EXPECT_EQ(state.settings.Language, "English (internal)");
  EXPECT_EQ(languages.LanguageFiles.size(), 6u);
}

// No Languages folder: English alone.
TEST_F(LanguagesTest, ScanWithoutFolder) {
  state.ProgramFolder = folder.Path() + "elsewhere/";
  ScanLanguageFiles(state.languages, state.settings, state.ProgramFolder, "1031");
  EXPECT_EQ(state.languages.LanguageFiles, std::vector<std::string>{"English (internal)"});
  EXPECT_EQ(state.languages.LanguageNames, std::vector<std::string>{"English (internal)"});
}

// Slots from the file where present and non-empty, English elsewhere;
// values trimmed; slot keys need three digits; credits taken.
TEST_F(LanguagesTest, ApplyLoadsSlotsAndCredits) {
  WriteLanguage("Test.lng",
                "[Info]\r\nprogram=vtx\r\nversion=3.1\r\nname= Ann \r\nEMAIL=ann@example.org\r\n"
                "[Strings]\r\n001=  Inhalt \t\r\n7=seven\r\n007=sieben\r\n016=\r\n"
                "059=Datei \"$\" fehlt\r\n059=second\r\n156=last\r\n157=ignored\r\n"
                "899=no slot\r\n901=eigen\r\n949=letzter\r\n1000=none\r\n");
  state.settings.Language = "Test";
  Apply();
  EXPECT_EQ(state.strings[1], "Inhalt");
  EXPECT_EQ(state.strings[7], "sieben");
  EXPECT_EQ(state.strings[16], "&Edit");
  EXPECT_EQ(state.strings[17], "Move Selection Up");
  EXPECT_EQ(InsertName(state.strings[59], "index.chm"), "Datei \"index.chm\" fehlt");
  EXPECT_EQ(state.strings[156], "last");
  EXPECT_EQ(state.strings[157], "");
  // Our own slots load alike; those the file lacks keep their English.
  EXPECT_EQ(state.strings[901], "eigen");
  EXPECT_EQ(state.strings[949], "letzter");
  EXPECT_EQ(state.strings[900], "\"$\" is not a valid file name!");
  EXPECT_EQ(state.strings[899], "");
  EXPECT_EQ(state.strings[950], "Compile a CHM File");
  EXPECT_EQ(state.strings[1000], "");
  EXPECT_EQ(state.languages.TranslatorName, "Ann");
  EXPECT_EQ(state.languages.TranslatorEmail, "ann@example.org");
  EXPECT_EQ(captionCalls, 1);

  // Back to English: every slot and the credits reset.
  state.settings.Language = "English (internal)";
  Apply();
  EXPECT_EQ(state.strings[1], "Table of Contents");
  EXPECT_EQ(state.strings[156], "");
  EXPECT_EQ(state.strings[901], "File \"$\" cannot be renamed!");
  EXPECT_EQ(state.languages.TranslatorName, "");
  EXPECT_EQ(captionCalls, 2);
}

// A missing file (or a name leading out of the folder) falls back to
// English (internal); a file for another program keeps Language but shows
// English. Captions are applied every time.
TEST_F(LanguagesTest, ApplyFallbacks) {
  WriteLanguage("Foreign.lng", "[x]\nprogram=other\nversion=3\n001=Fremd\n");
  WriteLanguage("Empty.lng", "");
  folder.Write("outside.lng", "[x]\nprogram=vtx\nversion=3\n001=Outside\n");
  const struct {
    const char* language;
    const char* languageAfter;
  } cases[] = {
      {"Deleted", "English (internal)"},
      {"../outside", "English (internal)"},
      {"Foreign", "Foreign"},
      {"Empty", "Empty"},
      {"", "English (internal)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    state.strings.Set(1, "stale");
    state.settings.Language = c.language;
    const int before = captionCalls;
    Apply();
    EXPECT_EQ(state.settings.Language, c.languageAfter);
    EXPECT_EQ(state.strings[1], "Table of Contents");
    EXPECT_EQ(captionCalls, before + 1);
  }
  ApplyLanguage(state.strings, state.languages, state.settings,
                state.ProgramFolder);  // no captions hook is fine
}

// Binary and huge language files are neither listed nor applied.
TEST_F(LanguagesTest, AnyBytesAreSurvived) {
  std::mt19937 random(7);
  std::string binary(300000, '\0');
  for (char& c : binary) c = static_cast<char>(random() % 256);
  WriteLanguage("Binary.lng", binary);
  WriteLanguage("Long.lng", "program" + std::string(4'000'000, '=') + "\n");
  WriteLanguage("Lines.lng", std::string(3'000'000, '\r'));
  ScanLanguageFiles(state.languages, state.settings, state.ProgramFolder, "1031");
  EXPECT_EQ(state.languages.LanguageFiles.size(), 1u);
  for (const char* language : {"Binary", "Long", "Lines"}) {
    state.settings.Language = language;
    Apply();
    EXPECT_EQ(state.strings[1], "Table of Contents");
  }
}

// The shipped German file: listed with its language name, chosen by the
// installer's 1031, and it replaces every text (keeping "$" and mnemonics).
TEST_F(LanguagesTest, GermanFileSwitchesEveryString) {
  std::filesystem::copy_file(VELTRIX_RESOURCES_DIR "/Languages/Deutsch.lng",
                             folder.Path() + "Languages/Deutsch.lng");
  ScanLanguageFiles(state.languages, state.settings, state.ProgramFolder, "1031");
  EXPECT_EQ(state.languages.LanguageNames,
            (std::vector<std::string>{"English (internal)", "Deutsch - German"}));
  EXPECT_EQ(state.settings.Language, "Deutsch");
  Apply();

  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(folder.Path() + "Languages/Deutsch.lng", bytes));
  const LanguageFile file(bytes);
  const std::set<int> sameWord{41, 94, 149};  // Filter, Normal, Start
  for (int slot = 1; slot <= 150; ++slot) {
    SCOPED_TRACE(slot);
    const std::string english(InterfaceStrings::English(slot));
    if (slot == 34) {
      EXPECT_EQ(state.strings[slot], "");
      continue;
    }
    EXPECT_EQ(state.strings[slot], file.SlotText(slot));
    EXPECT_FALSE(state.strings[slot].empty());
    if (!sameWord.count(slot)) {
      EXPECT_NE(state.strings[slot], english);
    }
    EXPECT_EQ(state.strings[slot].find('$') != std::string::npos,
              english.find('$') != std::string::npos);
    EXPECT_EQ(state.strings[slot].find('&') != std::string::npos,
              english.find('&') != std::string::npos);
  }
  EXPECT_EQ(state.strings[1], "Inhaltsverzeichnis");

  // Our own slots: every one with an English text has its German one.
  for (int slot = InterfaceStrings::OwnFirstSlot; slot <= InterfaceStrings::OwnLastSlot; ++slot) {
    SCOPED_TRACE(slot);
    const std::string english(InterfaceStrings::English(slot));
    EXPECT_EQ(file.SlotText(slot).empty(), english.empty());
    if (english.empty()) continue;
    EXPECT_EQ(state.strings[slot], file.SlotText(slot));
    EXPECT_NE(state.strings[slot], english);
    EXPECT_EQ(state.strings[slot].find('$') != std::string::npos,
              english.find('$') != std::string::npos);
  }
  EXPECT_EQ(state.strings[Slot::PriorityNotPermitted], "Priorität nicht erlaubt");
}

}  // namespace
}  // namespace veltrix
