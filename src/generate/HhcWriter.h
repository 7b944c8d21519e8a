#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrix {

// Pieces of an HTML Help contents file ("Sitemap 1.0"), each appended to
// `hhc` with CR LF line ends. `depth` is the number of open lists and gives
// the indent in tabs.

// Document type, generator, sitemap marker, site properties and the top "<UL>".
void AppendHhcHead(std::string& hhc);

// The index page's own entry (HHC with page): name `rootCaption`, file
// `indexPage`, picture `ImageTopics` + 9 unless that is 11.
void AppendHhcRootEntry(std::string& hhc, std::string_view rootCaption, std::string_view indexPage,
                        std::int64_t imageTopics);

// An entry: `escapedTitle`, `relativePath` as it is (backslashes kept; only
// a double quote is written "&quot;", so the attribute stays whole), and
// picture `picture` + 1 unless `picture` is 10.
void AppendHhcEntry(std::string& hhc, std::int64_t depth, std::string_view escapedTitle,
                    std::string_view relativePath, std::int64_t picture);

// A folder opening its nested list: `name` (escaped already), its page
// `local` as AppendHhcEntry writes a path when not empty (folder pages), and
// the closed picture of `pictureSet` unless `imageFolders` is 1.
void AppendHhcFolder(std::string& hhc, std::int64_t depth, std::string_view name,
                     std::int64_t pictureSet, std::int64_t imageFolders,
                     std::string_view local = {});

// Closes a nested list; `depth` is the depth after closing.
void AppendHhcClose(std::string& hhc, std::int64_t depth);

// "</UL>", "</BODY>", "</HTML>".
void AppendHhcEnd(std::string& hhc);

}  // namespace veltrix
