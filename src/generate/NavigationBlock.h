#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/Settings.h"

// The Previous / Contents / Next blocks that page rebuild adds to pages, and
// their removal (shared by page rebuild and the link-clearing tool). Blocks
// carry the markers "<!--addtop-->" and "<!--addbottom-->".
namespace veltrix {

// The three link addresses of a block, ready to write (prefixed, "/"
// separated, encoded); an absent one is written as plain text.
struct NavigationTargets {
  std::optional<std::string> Previous;
  std::optional<std::string> Contents;
  std::optional<std::string> Next;
};

// How a block looks: from the settings and the page's folder depth.
struct NavigationStyle {
  bool Graphical = false;   // 24-pixel buttons instead of bracketed text
  std::string PictureBase;  // "../" per level + index base name; buttons are
                            // PictureBase + "_files/" + button file
  std::string ButtonSet;    // "bl", "gn", ... from `Picture`
  std::string RuleColour;   // the set's colour when graphical, else "#000000"
  std::string PreviousText;
  std::string ContentsText;
  std::string NextText;
};

// The button set name and rule colour of picture set `picture` (0-6); a
// value outside the table falls back to set 0.
std::string_view ButtonSetName(std::int64_t picture);
std::string_view ButtonSetColour(std::int64_t picture);

// The style for a page `depth` folders below the project folder.
NavigationStyle StyleFromSettings(const Settings& settings, std::string_view indexFileName,
                                  std::size_t depth);

// "left", "center" or "right" from an alignment pair of flags.
std::string_view AlignmentWord(bool left, bool center);

// The block inserted after the page's "<body ...>", rule below the links.
std::string BuildTopBlock(const NavigationTargets& targets, const NavigationStyle& style,
                          std::string_view alignment);
// The block inserted before the page's "</body", rule above the links.
std::string BuildBottomBlock(const NavigationTargets& targets, const NavigationStyle& style,
                             std::string_view alignment);

struct RemovedBlocks {
  bool Top = false;
  bool Bottom = false;
  bool Any() const { return Top || Bottom; }
};

// Removes the first earlier top block and then the last earlier bottom block
// from `text`. Only text of the exact shape these blocks have is removed: the
// marker must sit right after its "<DIV STYLE=\"text-align:...\">" start, the
// top block must end in "</DIV>" directly followed by "<HR ...>", the bottom
// block must start with "<HR ...>" right before its DIV start, and the links
// between marker and "</DIV>" must not contain structural markup (a DIV, a
// rule, a paragraph, a heading, a table, body or another marker) - so a block
// cut in half by hand never takes a person's own content with it. Markers
// within the first 20 bytes are not looked at.
RemovedBlocks RemoveAddedBlocks(std::string& text);

}  // namespace veltrix
