// libFuzzer target for the page rebuild edits: the trailing text, inline
// frames, external link targets, the removal of earlier navigation blocks,
// and the whole rebuild followed by link clearing, all on text in memory.
// Built with VELTRIX_FUZZ=ON (fuzz/run.sh).
//
// Input: one flag byte, then the page. With the two high bits set the page
// is repeated to about 8 KiB, so that work growing faster than the page
// shows as a timeout (run with -timeout=10); other inputs stay small, for
// speed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Text.h"
#include "generate/NavigationBlock.h"
#include "generate/PageRebuild.h"
#include "generate/PageRebuildEdits.h"

namespace {

constexpr std::size_t npos = std::string::npos;

bool Contains(std::string_view text, std::string_view needle) {
  return veltrix::FindNoCase(text, needle) != npos;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckTrailingText(const std::string& page) {
  std::string text = page;
  const bool changed = veltrix::RemoveTrailingText(text);
  Check(changed == (text != page));
  Check(text.size() <= page.size() && page.compare(0, text.size(), text) == 0);
  if (changed) Check(text.size() > 7 && veltrix::EndsWith(veltrix::ToLowerAscii(text), "</html>"));
  if (!Contains(page, "</html>")) Check(!changed);
}

void CheckInlineFrames(const std::string& page) {
  std::string text = page;
  const bool changed = veltrix::RemoveInlineFrames(text);
  Check(changed == (text != page));
  Check(text.size() <= page.size());
  if (!Contains(page, "<iframe") || !Contains(page, "</iframe>")) Check(!changed);
}

void CheckExternalLinks(const std::string& page) {
  std::string text = page;
  const bool changed = veltrix::RetargetExternalLinks(text);
  Check(changed == (text != page));
  if (!Contains(page, "<body") || !Contains(page, "http")) Check(!changed);
  // Each rewritten tag gains at most the quotes and "_blank".
  const auto tags = static_cast<std::size_t>(std::count(page.begin(), page.end(), '<'));
  Check(text.size() <= page.size() + 8 * tags);
}

// Removal takes back exactly the blocks rebuild inserts into a page that
// holds no block marker, wherever they stand.
void CheckBlocksRoundTrip(const std::string& page, std::uint8_t flags) {
  if (page.empty() || Contains(page, "<!--add")) return;
  veltrix::NavigationTargets targets;
  if ((flags & 1) != 0) targets.Previous = "a%20b.htm";
  if ((flags & 2) != 0) targets.Contents = "../toc.html";
  if ((flags & 4) != 0) targets.Next = "c.htm";
  veltrix::NavigationStyle style;
  style.Graphical = (flags & 8) != 0;
  style.PictureBase = "../toc";
  style.ButtonSet = "gn";
  style.RuleColour = style.Graphical ? "#007B27" : "#000000";
  style.PreviousText = "Previous";
  style.ContentsText = "Contents";
  style.NextText = "Next";
  const std::string_view alignment = veltrix::AlignmentWord((flags & 16) != 0, (flags & 32) != 0);

  // The top block after the first ">" (never at byte 0), the bottom block
  // before the last "<" after it, as rebuild places them around the body.
  const std::size_t gt = page.find('>');
  const std::size_t top = gt == npos ? page.size() : gt + 1;
  const std::size_t lt = page.rfind('<');
  const std::size_t bottom = (lt == npos || lt < top) ? page.size() : lt;
  std::string text = page.substr(0, top);
  text += veltrix::BuildTopBlock(targets, style, alignment);
  text.append(page, top, bottom - top);
  text += veltrix::BuildBottomBlock(targets, style, alignment);
  text.append(page, bottom, npos);

  const veltrix::RemovedBlocks removed = veltrix::RemoveAddedBlocks(text);
  Check(removed.Top && removed.Bottom && text == page);
}

// Rebuilding a page with links and clearing it again gives back its bytes,
// unless the rebuild dropped a host's trailing text on purpose or the page
// held marker text of its own.
void CheckRebuildThenClear(const std::string& page, std::uint8_t flags) {
  if (Contains(page, "<!--add")) return;
  std::string trimmed = page;
  if (veltrix::RemoveTrailingText(trimmed)) return;
  veltrix::NavigationTargets targets;
  targets.Previous = "../a%20b.htm";
  targets.Contents = "../toc.html";
  if ((flags & 4) != 0) targets.Next = "c.htm";
  veltrix::NavigationStyle style;
  style.Graphical = (flags & 8) != 0;
  style.PictureBase = "../toc";
  style.ButtonSet = "bl";
  style.RuleColour = style.Graphical ? "#0032CB" : "#000000";
  style.PreviousText = "Previous";
  style.ContentsText = "Contents";
  style.NextText = "Next";
  veltrix::PageEdits edits;
  edits.RemoveBlocks = true;
  if ((flags & 1) != 0) edits.TopBlock = veltrix::BuildTopBlock(targets, style, "left");
  if ((flags & 2) != 0) edits.BottomBlock = veltrix::BuildBottomBlock(targets, style, "center");
  std::string text = page;
  veltrix::ApplyPageEdits(text, edits);
  veltrix::RemoveAddedBlocks(text);
  Check(text == page);
}

void CheckAddedBlocks(const std::string& page) {
  std::string text = page;
  const veltrix::RemovedBlocks removed = veltrix::RemoveAddedBlocks(text);
  Check(removed.Any() == (text != page));
  Check(text.size() <= page.size());
  if (!Contains(page, "<!--add")) Check(!removed.Any());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string page(input);
  if ((flags & 0xC0) == 0xC0 && !input.empty()) {
    while (page.size() < (std::size_t{1} << 13)) page += input;
  }

  CheckTrailingText(page);
  CheckInlineFrames(page);
  CheckExternalLinks(page);
  CheckAddedBlocks(page);
  CheckBlocksRoundTrip(page, flags);
  CheckRebuildThenClear(page, flags);
  return 0;
}
