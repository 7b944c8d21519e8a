#include "i18n/LanguageCodes.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace veltrix {
namespace {

// The interface language's code comes from its file's cp value; English
// (internal), a missing file, a name leading elsewhere, no cp or an unknown
// one give English.
TEST(LanguageCodes, FromTheLanguageFilesLocale) {
  TempFolder folder;
  folder.Write("Languages/Deutsch.lng", "; x\r\n[Language]\r\nprogram=vtx\r\ncp=1031\r\n");
  folder.Write("Languages/Klingon.lng", "[Language]\r\ncp=99999\r\n");
  folder.Write("Languages/NoCp.lng", "[Language]\r\nprogram=vtx\r\n");
  struct Case {
    const char* language;
    const char* tag;
    int locale;
  };
  for (const Case& c : {Case{"Deutsch", "de", 0x407}, Case{"English (internal)", "en", 0x409},
                        Case{"Klingon", "en", 0x409}, Case{"NoCp", "en", 0x409},
                        Case{"Missing", "en", 0x409}, Case{"../Languages/Deutsch", "en", 0x409}}) {
    Settings settings;
    settings.Language = c.language;
    const LanguageCode& code = InterfaceLanguageCode(settings, folder.Folder());
    EXPECT_EQ(code.Tag, c.tag) << c.language;
    EXPECT_EQ(code.Locale, c.locale) << c.language;
  }
}

}  // namespace
}  // namespace veltrix
