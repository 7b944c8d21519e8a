#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/TextColumn.h"
#include "base/Ui.h"
#include "platform/PageWriter.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// What one generation run tells the page rebuild, besides the settings and
// the project folder.
struct RebuildRun {
  // Relative paths (backslashes) of the entries that are pages, in entry
  // order: the Previous/Next order of the navigation links.
  TextColumn PageList;
  // Base name of the index page and its files folder (OutputNames::PictureBase).
  std::string IndexFileName;
  OutputKind Output = OutputKind::SinglePage;
  bool HtmlBoxChecked = true;  // the HTML file-type box (earlier blocks go regardless)
  // Relative path of the index page this run writes (for example "toc.html"),
  // the Contents target. A Previous/Next target equal to it gets its "../"
  // prefix even before the file exists.
  std::string IndexPageRelativePath;
};

// Position values besides an index into RebuildRun::PageList.
inline constexpr std::int64_t NotAPagePosition = -1;
inline constexpr std::int64_t IndexPagePosition = -2;

// The text steps of one rebuild, in order, with the blocks already built.
struct PageEdits {
  bool RemoveBlocks = false;               // earlier navigation blocks go
  std::optional<std::string> TopBlock;     // after the first ">" after "<body"
  std::optional<std::string> BottomBlock;  // in front of the last "</body"
  bool DeleteFrames = false;               // RemoveInlineFrames
  bool Correct = false;                    // RetargetExternalLinks
};

// Applies `edits` to a page's text, after RemoveTrailingText; touches no file.
void ApplyPageEdits(std::string& text, const PageEdits& edits);

// Rewrites the page `relativePath` below the project folder in place through
// `writer` (the run's writer for the project folder): drops what a web host
// appended after the page's closing "</html>" (RemoveTrailingText), removes
// navigation blocks of earlier runs, adds new top/bottom blocks (page output
// kinds only), removes inline frames (DeleteIFrame) and retargets anchors
// before external addresses (Correct). `position` is the page's index in
// run.PageList, NotAPagePosition or IndexPagePosition (for which DeleteIFrame
// and Correct count as off). When one of the four rebuild settings is on, the
// page is written back even if nothing changed; true is returned when it
// was (its new bytes wait in the writer until its next Commit). Nothing
// happens (false) when PageList is empty, the position is neither -2 nor an
// index into PageList, the file is missing, its extension fails the PageMask
// test, or all four settings are off. A page that cannot
// be read or written, and one skipped on purpose (no write permission, a
// symbolic link leading outside the project folder), is recorded in
// writer.Problems() and false is returned. Bytes and line ends are kept
// apart from the edits.
bool RebuildPage(const Settings& settings, const std::string& projectFolder, const RebuildRun& run,
                 PageWriter& writer, const std::string& relativePath, std::int64_t position);

// What RebuildPage would write for the page `relativePath` whose current
// bytes are `text`, touching no file: the rebuilt text, or nullopt when the
// rebuild leaves this page alone (the same conditions as RebuildPage but
// the file's own). For a check that writes nothing.
std::optional<std::string> RebuiltPageText(const Settings& settings,
                                           const std::string& projectFolder, const RebuildRun& run,
                                           const std::string& relativePath, std::int64_t position,
                                           std::string text);

// How a run's page and output writes reach the disk: durable unless the
// SyncWrites setting is off.
inline Durability RunDurability(const Settings& settings) {
  return settings.SyncWrites ? Durability::Durable : Durability::Unsynced;
}

}  // namespace veltrix
