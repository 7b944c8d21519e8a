#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/LanguageCodes.h"

namespace veltrix {

// An HTML Help project (.hhp) for the contents file a run wrote. Names are
// relative to the project's folder, backslash-separated as the HHC writes
// them; texts are bytes as the HHC has them.
struct HelpProject {
  std::string CompiledFile;  // "Table of Contents.chm"
  std::string ContentsFile;  // "Table of Contents.hhc"
  std::string IndexFile;     // "Table of Contents.hhk"
  std::string DefaultTopic;  // the first entry's file or the index page
  std::string Title;         // the root caption
  LanguageCode Language;
  std::vector<std::string> Files;  // every file the contents name, in order
};

// The .hhp text: an [OPTIONS] section (compiled file, contents and index
// files, default topic, title, language as "0x407 German (Germany)", full-text
// search, binary contents and index) and a [FILES] section, one name a line,
// every line ending in CR LF. A line break inside a value or name is dropped
// so no value can add a line (or a section) of its own.
std::string BuildHelpProject(const HelpProject& project);

// One keyword of the keyword index: an entry's title as the HHC's Name holds
// it, and its file.
struct HelpKeyword {
  std::string Name;
  std::string Local;
};

// The .hhk text ("Sitemap 1.0"): one item per keyword, sorted by name with
// ASCII case folded (ties in byte order, then by file, which keeps the
// entries' order). Keywords of equal name (case folded) share one item that
// lists each file under that name. A double quote in a file name is written
// "&quot;", as in the HHC.
std::string BuildHelpIndex(std::vector<HelpKeyword> keywords);

}  // namespace veltrix
