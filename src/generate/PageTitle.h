#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FolderCursor.h"
#include "settings/Settings.h"

namespace veltrix {

// The title an index entry gets from its page: the folder part of
// `relativePath` (with its trailing backslash) followed by the title found in
// the page below ProjectFolder, or `relativePath` itself when the file is
// missing, unreadable or yields no title.
//
// With UseTitle the title is the text between the first "<title>" (exactly
// that tag, any case) and the next "</title>". With UseHead it is the first
// H1 after "<body" (the text between the end of "<h1...>" and "</h1"), or
// the first H2 when no "<h1" follows "<body"; every anchor's tags are
// removed, its text kept (an opening tag without "</a>": only it goes).
// With neither on, no title is found. Script pages (ScriptMask) are searched
// only in their text in front of each "<?" block, and give no title when
// that text is shorter than 16 bytes.
//
// In the title each line end becomes one blank and each backslash becomes
// "/" (a backslash would split the title into index levels). Everything
// else stays as written: blanks at either end, markup, character references.
// UseTitle and UseHead come from `settings`; the page is read below
// `projectFolder`.
std::string ReadPageTitle(const Settings& settings, const std::string& projectFolder,
                          std::string_view relativePath);
// The same for a caller reading many pages: through `cursor` (opened on
// ProjectFolder), reused from page to page.
std::string ReadPageTitle(const Settings& settings, std::string_view relativePath,
                          FolderCursor& cursor);

// The same search on a page text already in memory; `relativePath` decides
// whether it is a script page and gives the folder part and the fallback.
std::string PageTitleFromText(std::string_view pageText, std::string_view relativePath,
                              bool useTitle, bool useHead);

// What a page offers for clean titles, as written in the page (markup and
// references kept, empty where absent): the TITLE text, the first heading as
// titles by heading find it (anchors removed) and the heading after it (the
// next H1-H6). Script pages are searched as above; a page too short for that
// offers nothing.
struct PageTitleTexts {
  std::string Title;
  std::string Heading;
  std::string NextHeading;
  std::string Charset;  // the charset the page declares ("charset=" in its head), or empty
};
PageTitleTexts PageTitleTextsFromText(std::string_view pageText, std::string_view relativePath);

// `text` with the decimal `imageFolders` value inserted before every
// backslash-terminated component: with 2, docs\guide\Intro becomes
// 2docs\2guide\Intro. A text without backslash is unchanged.
std::string AddFolderDigits(std::string_view text, std::int64_t imageFolders);

}  // namespace veltrix
