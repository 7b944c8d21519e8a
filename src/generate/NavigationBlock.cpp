/*
 * Builds the Previous / Contents / Next navigation blocks as HTML text and strips blocks of
 * earlier runs from a page. To build, StyleFromSettings prepares the style, and then BuildTopBlock
 * or BuildBottomBlock wraps AppendItems in a marked DIV and a one-pixel rule. To remove, the code
 * scans the top marker forward and the bottom marker backward. TopBlockAt or BottomBlockAt checks
 * each candidate's exact shape, and the first match is erased. Within one scan, the candidates
 * share a DivEndFinder so the "</DIV>" search is not repeated.
 */
#include "generate/NavigationBlock.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/Text.h"
#include "generate/IndexPage.h"

namespace veltrix {
namespace {

constexpr std::string_view kTopMarker = "<!--addtop-->";
constexpr std::string_view kBottomMarker = "<!--addbottom-->";
constexpr std::string_view kDivStart = "<DIV STYLE=\"text-align:";
constexpr std::string_view kDivEnd = "</DIV>";
constexpr std::string_view kRuleStart = "<HR ";
constexpr std::size_t npos = std::string::npos;

struct ButtonSet {
  std::string_view Name;
  std::string_view Colour;
};
constexpr std::array<ButtonSet, 7> kButtonSets{{{"bl", "#0032CB"},
                                                {"gn", "#007B27"},
                                                {"gr", "#646487"},
                                                {"og", "#EB5812"},
                                                {"ov", "#808000"},
                                                {"rd", "#ED0000"},
                                                {"tl", "#007E7E"}}};

// Any `picture` outside 0 to 6, including a negative one, gets set 0: for example, 9 yields "bl"
// and "#0032CB".
const ButtonSet& SetFor(std::int64_t picture) {
  return (picture >= 0 && picture < static_cast<std::int64_t>(kButtonSets.size()))
             ? kButtonSets[static_cast<std::size_t>(picture)]
             : kButtonSets[0];
}

bool StartsWithNoCaseAt(std::string_view text, std::size_t pos, std::string_view prefix) {
  // The `pos <= text.size()` test comes first, so `text.size() - pos` cannot wrap around when
  // `pos` lies past the end.
  return pos <= text.size() && text.size() - pos >= prefix.size() &&
         EqualsNoCase(text.substr(pos, prefix.size()), prefix);
}

bool IsNameChar(char c) {
  const char lower = ToLowerAscii(c);
  return (lower >= 'a' && lower <= 'z') || IsDigit(c);
}

// Markup that never occurs between a block's marker and its "</DIV>". Seeing
// one means the "</DIV>" found belongs to the page's own content (a block
// cut short by hand), which must not be deleted.
bool HasStructuralMarkup(std::string_view region) {
  static constexpr std::array<std::string_view, 32> kNames{
      "div",    "hr",      "p",       "pre",    "table",  "tr",         "td",     "th",
      "h1",     "h2",      "h3",      "h4",     "h5",     "h6",         "ul",     "ol",
      "li",     "dl",      "form",    "body",   "html",   "head",       "script", "style",
      "iframe", "section", "article", "header", "footer", "blockquote", "nav",    "main"};
  // Each "<" is read as a tag name, with an optional "/" allowed before it. Any "<!--add" comment
  // also counts, since a second marker inside a block means the block was cut.
  for (std::size_t i = region.find('<'); i != npos; i = region.find('<', i + 1)) {
    std::size_t j = i + 1;
    if (StartsWithNoCaseAt(region, j, "!--add")) return true;
    if (j < region.size() && region[j] == '/') ++j;
    std::size_t end = j;
    while (end < region.size() && IsNameChar(region[end]) && end - j < 12) ++end;
    // A name longer than 12 characters, or an empty one, is skipped. "</div>" gives "div" and a
    // match, while "<divider>" reads "divider" and does not match.
    if (end == j || (end < region.size() && IsNameChar(region[end]))) continue;
    const std::string name = ToLowerAscii(region.substr(j, end - j));
    if (std::find(kNames.begin(), kNames.end(), name) != kNames.end()) return true;
  }
  return false;
}

void AppendItem(std::string& out, const std::optional<std::string>& target, std::string_view text,
                std::string_view button, const NavigationStyle& style, bool last) {
  // In graphical mode, the button picture is linked only when a target exists. In text mode, the
  // button file name is not used.
  if (style.Graphical) {
    if (target) out.append("<A HREF=\"").append(*target).append("\">");
    out.append("<IMG SRC=\"").append(style.PictureBase).append("_files/");
    out.append(style.ButtonSet).append(button);
    out.append("\" WIDTH=\"24\" HEIGHT=\"24\" BORDER=\"0\" ALT=\"").append(text).append("\">");
    if (target) out.append("</A>");
    return;
  }
  out.append("[ ");
  if (target) {
    out.append("<A HREF=\"").append(*target).append("\">").append(text).append("</A>");
  } else {
    out.append(text);
  }
  // The last item gets no trailing space, so three items read "[ Prev ] [ Contents ] [ Next ]".
  out.append(last ? " ]" : " ] ");
}

void AppendItems(std::string& out, const NavigationTargets& targets, const NavigationStyle& style) {
  AppendItem(out, targets.Previous, style.PreviousText, "_p.gif", style, false);
  AppendItem(out, targets.Contents, style.ContentsText, "_c.gif", style, false);
  AppendItem(out, targets.Next, style.NextText, "_n.gif", style, true);
}

void AppendRule(std::string& out, const NavigationStyle& style) {
  out.append("<HR SIZE=\"1\" COLOR=\"").append(style.RuleColour).append("\">");
}

void AppendDivStart(std::string& out, std::string_view alignment, std::string_view marker,
                    const NavigationStyle& style) {
  out.append(kDivStart).append(alignment).append("\">").append(marker);
  // In text mode, a space separates the marker from the first "[".
  if (!style.Graphical) out += ' ';
}

// The first "</DIV>" at or after `from`, remembered across the markers of
// one page so that many markers do not search the same stretch again.
class DivEndFinder {
 public:
  explicit DivEndFinder(std::string_view text) : text_(text) {}
  std::size_t From(std::size_t from) {
    // A cached answer is reused when `from` is at or after the last start and the remembered
    // "</DIV>" is not before `from`. A remembered npos means none follows.
    if (known_ && from >= searchedFrom_ && (found_ == npos || found_ >= from)) return found_;
    if (known_ && from < searchedFrom_) {
      // Only the stretch before the last search start is new.
      const std::size_t limit = std::min(text_.size(), searchedFrom_ + kDivEnd.size() - 1);
      const std::size_t earlier = FindNoCase(text_.substr(0, limit), kDivEnd, from);
      // When nothing new is found, the end found by the later search still holds.
      if (earlier != npos) found_ = earlier;
    } else {
      found_ = FindNoCase(text_, kDivEnd, from);
    }
    known_ = true;
    searchedFrom_ = from;
    return found_;
  }

 private:
  std::string_view text_;
  bool known_ = false;
  std::size_t searchedFrom_ = 0;
  std::size_t found_ = npos;
};

// The top block whose marker stands at `f`, as [start, end) when it has the
// shape our blocks have.
std::optional<std::pair<std::size_t, std::size_t>> TopBlockAt(std::string_view text, std::size_t f,
                                                              DivEndFinder& divEnds) {
  // The block's DIV start stands right before the marker; looking backward
  // from it (rather than forward from 45 bytes earlier) never picks up a DIV
  // of the page's own that happens to precede the block.
  const std::size_t lowest = std::max<std::size_t>(f >= 45 ? f - 45 : 0, 1);
  const std::size_t h = RFindNoCase(text.substr(0, f), kDivStart, lowest);
  // The first ">" after the DIV start must be the byte just before the marker. Otherwise the
  // marker does not sit directly inside this DIV.
  if (h == npos || text.find('>', h) != f - 1) return std::nullopt;

  const std::size_t markerEnd = f + kTopMarker.size();
  const std::size_t m = divEnds.From(markerEnd);
  // Directly after the "</DIV>" must come "<HR ", the rule BuildTopBlock writes.
  if (m == npos || !StartsWithNoCaseAt(text, m + kDivEnd.size(), kRuleStart)) return std::nullopt;
  const std::size_t ruleAttributes = m + kDivEnd.size() + kRuleStart.size();
  const std::size_t r = text.find('>', ruleAttributes);
  // The rule tag must close before any other "<". The block then ends one past that ">".
  if (r == npos || text.find('<', ruleAttributes) < r) return std::nullopt;
  if (HasStructuralMarkup(text.substr(markerEnd, m - markerEnd))) return std::nullopt;
  return std::make_pair(h, r + 1);
}

// The bottom block whose marker stands at `h`, as [start, end).
std::optional<std::pair<std::size_t, std::size_t>> BottomBlockAt(std::string_view text,
                                                                 std::size_t h,
                                                                 DivEndFinder& divEnds) {
  const std::size_t lowest = std::max<std::size_t>(h >= 100 ? h - 100 : 0, 1);
  const std::size_t m = RFindNoCase(text.substr(0, h), kRuleStart, lowest);
  if (m == npos) return std::nullopt;
  // "<HR ...>" directly followed by the DIV start that ends right at the marker.
  const std::size_t ruleEnd = text.find('>', m);
  // A `ruleEnd` that is npos also fails the `>= h` test. The rule found up to 100 bytes back must
  // close before the marker, with no "<" inside it.
  if (ruleEnd >= h || text.find('<', m + 1) < ruleEnd) return std::nullopt;
  if (!StartsWithNoCaseAt(text, ruleEnd + 1, kDivStart)) return std::nullopt;
  // The DIV start must follow the rule's ">" directly and end just before the marker, mirroring
  // BuildBottomBlock.
  if (text.find('>', ruleEnd + 1) != h - 1) return std::nullopt;

  const std::size_t markerEnd = h + kBottomMarker.size();
  const std::size_t r = divEnds.From(markerEnd);
  if (r == npos) return std::nullopt;
  if (HasStructuralMarkup(text.substr(markerEnd, r - markerEnd))) return std::nullopt;
  // The block runs from the "<HR " to one past its "</DIV>".
  return std::make_pair(m, r + kDivEnd.size());
}

// The first marker of ours counts, wherever the page's own text holds the
// same comment before it (a page about this program, say).
bool RemoveTopBlock(std::string& text) {
  DivEndFinder divEnds(text);
  // The search starts at byte 20. A candidate of the wrong shape moves the search one byte on.
  for (std::size_t f = FindNoCase(text, kTopMarker, 20); f != npos;
       f = FindNoCase(text, kTopMarker, f + 1)) {
    if (const auto block = TopBlockAt(text, f, divEnds)) {
      text.erase(block->first, block->second - block->first);
      return true;
    }
  }
  return false;
}

bool RemoveBottomBlock(std::string& text) {
  DivEndFinder divEnds(text);
  // `view` stays valid because the loop returns right after the only erase.
  const std::string_view view(text);
  for (std::size_t h = RFindNoCase(view, kBottomMarker, 20); h != npos;
       h = RFindNoCase(view.substr(0, h + kBottomMarker.size() - 1), kBottomMarker, 20)) {
    if (const auto block = BottomBlockAt(text, h, divEnds)) {
      text.erase(block->first, block->second - block->first);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view ButtonSetName(std::int64_t picture) { return SetFor(picture).Name; }
std::string_view ButtonSetColour(std::int64_t picture) { return SetFor(picture).Colour; }

NavigationStyle StyleFromSettings(const Settings& settings, std::string_view indexFileName,
                                  std::size_t depth) {
  NavigationStyle style;
  style.Graphical = settings.AddGraphicalLinks;
  // A page two folders down gets "../../" followed by the index link address.
  for (std::size_t level = 0; level < depth; ++level) style.PictureBase += "../";
  style.PictureBase += LinkAddress(indexFileName);
  style.ButtonSet = ButtonSetName(settings.Picture);
  // Text blocks always use a black rule, and only graphical ones take the set's colour.
  style.RuleColour = settings.AddGraphicalLinks ? ButtonSetColour(settings.Picture) : "#000000";
  style.PreviousText = settings.Previous;
  style.ContentsText = settings.Contents;
  style.NextText = settings.Next;
  return style;
}

std::string_view AlignmentWord(bool left, bool center) {
  // `left` wins over `center`, and with both false the word is "right".
  return left ? "left" : center ? "center" : "right";
}

std::string BuildTopBlock(const NavigationTargets& targets, const NavigationStyle& style,
                          std::string_view alignment) {
  std::string block;
  // The top block puts the rule after its DIV, which is the order TopBlockAt expects when it
  // removes the block.
  AppendDivStart(block, alignment, kTopMarker, style);
  AppendItems(block, targets, style);
  block.append(kDivEnd);
  AppendRule(block, style);
  return block;
}

std::string BuildBottomBlock(const NavigationTargets& targets, const NavigationStyle& style,
                             std::string_view alignment) {
  std::string block;
  // The bottom block puts the rule first, which is the order BottomBlockAt expects.
  AppendRule(block, style);
  AppendDivStart(block, alignment, kBottomMarker, style);
  AppendItems(block, targets, style);
  block.append(kDivEnd);
  return block;
}

RemovedBlocks RemoveAddedBlocks(std::string& text) {
  RemovedBlocks removed;
  // The top block goes first, so the bottom search runs on the already shortened text.
  removed.Top = RemoveTopBlock(text);
  removed.Bottom = RemoveBottomBlock(text);
  return removed;
}

}  // namespace veltrix
