/*
 * Maps a Windows locale number to the tag, locale and HTML Help name that generated documents
 * carry, using a fixed table whose first row, English (United States), stands in for anything
 * unknown. InterfaceLanguageCode reaches the cp value of the interface language's file through
 * LanguageFilePath, ReadWholeFile and LanguageFile, and each failure on the way gives that first
 * row instead of an error.
 */
#include "i18n/LanguageCodes.h"

#include <array>

#include "base/Text.h"
#include "i18n/LanguageFile.h"
#include "i18n/LanguageState.h"
#include "i18n/Languages.h"
#include "platform/Files.h"

namespace veltrix {
namespace {

// The languages a translation is likely to be made for; the first row is the
// fallback.
constexpr std::array<LanguageCode, 32> kCodes{{
    {"en", 0x409, "English (United States)"},
    {"en-GB", 0x809, "English (United Kingdom)"},
    {"de", 0x407, "German (Germany)"},
    {"de-AT", 0xC07, "German (Austria)"},
    {"de-CH", 0x807, "German (Switzerland)"},
    {"fr", 0x40C, "French (France)"},
    {"it", 0x410, "Italian (Italy)"},
    {"es", 0xC0A, "Spanish (Spain)"},
    {"es", 0x40A, "Spanish (Spain, Traditional Sort)"},
    {"pt-BR", 0x416, "Portuguese (Brazil)"},
    {"pt", 0x816, "Portuguese (Portugal)"},
    {"nl", 0x413, "Dutch (Netherlands)"},
    {"da", 0x406, "Danish (Denmark)"},
    {"sv", 0x41D, "Swedish (Sweden)"},
    {"nb", 0x414, "Norwegian, Bokmal (Norway)"},
    {"fi", 0x40B, "Finnish (Finland)"},
    {"pl", 0x415, "Polish (Poland)"},
    {"cs", 0x405, "Czech (Czech Republic)"},
    {"sk", 0x41B, "Slovak (Slovakia)"},
    {"hu", 0x40E, "Hungarian (Hungary)"},
    {"ro", 0x418, "Romanian (Romania)"},
    {"ru", 0x419, "Russian (Russia)"},
    {"uk", 0x422, "Ukrainian (Ukraine)"},
    {"bg", 0x402, "Bulgarian (Bulgaria)"},
    {"el", 0x408, "Greek (Greece)"},
    {"tr", 0x41F, "Turkish (Turkey)"},
    {"he", 0x40D, "Hebrew (Israel)"},
    {"ar", 0x401, "Arabic (Saudi Arabia)"},
    {"ja", 0x411, "Japanese (Japan)"},
    {"ko", 0x412, "Korean (Korea)"},
    {"zh-CN", 0x804, "Chinese (PRC)"},
    {"zh-TW", 0x404, "Chinese (Taiwan)"},
}};

}  // namespace

const LanguageCode& LanguageCodeOfLocale(long long locale) {
  for (const LanguageCode& code : kCodes) {
    // The first matching row wins; the two "es" rows carry different numbers, so 0xC0A and 0x40A
    // both give tag "es" with their own HHP names.
    if (code.Locale == locale) return code;
  }
  return kCodes.front();
}

const LanguageCode& InterfaceLanguageCode(const Settings& settings,
                                          const std::string& programFolder) {
  if (settings.Language == EnglishInternal) return kCodes.front();
  const std::string path = LanguageFilePath(programFolder, settings.Language);
  std::string bytes;
  // An empty path means the Language value was refused as a file name, such as "../x".
  if (path.empty() || !ReadWholeFile(path, bytes)) {
    return kCodes.front();
  }
  std::string cp;
  long long locale = 0;
  // A cp that ParseNumber reads as 1031 (0x407) yields German (Germany); a cp only on the first
  // line counts as none.
  if (!LanguageFile(bytes).FindAfterFirstLine("cp", cp) || !ParseNumber(cp, locale)) {
    return kCodes.front();
  }
  return LanguageCodeOfLocale(locale);
}

}  // namespace veltrix
