#include "generate/PageRebuild.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "generate/IndexPage.h"
#include "generate/Masks.h"
#include "generate/NavigationBlock.h"
#include "generate/PageRebuildEdits.h"
#include "platform/Files.h"
#include "platform/PageWriter.h"

namespace veltrix {
namespace {

constexpr std::size_t npos = std::string::npos;

// A Previous or Next target as a link address from the page. It is written
// relative to the page (with the "../" prefix) when its file is there, or
// when it is the index page this run is about to write. The page the run's
// writer (when there is one) wrote last is there: the Previous target of the
// next page needs no look at the disk.
std::optional<std::string> SideTarget(const std::string& projectFolder,
                                      const std::string& indexPage, const PageWriter* writer,
                                      const std::string& dots, const std::string& target) {
  bool there = target == indexPage;
  if (!there) {
    const std::string path = NativePath(projectFolder, target);
    there = (writer != nullptr && writer->WroteLast(path)) || FileExists(path);
  }
  return (there ? dots : std::string()) + LinkAddress(target);
}

NavigationTargets TargetsFor(const std::string& projectFolder, const RebuildRun& run,
                             const PageWriter* writer, const std::string& dots,
                             std::int64_t position) {
  const std::string& indexPage = run.IndexPageRelativePath;
  const auto side = [&](std::string_view target) {
    return SideTarget(projectFolder, indexPage, writer, dots, std::string(target));
  };
  const auto& pages = run.PageList;
  const auto last = static_cast<std::int64_t>(pages.size()) - 1;

  NavigationTargets targets;
  if (position == IndexPagePosition) {
    targets.Next = side(pages.front());
    return targets;
  }
  targets.Contents = dots + LinkAddress(indexPage);
  if (position == 0) {
    targets.Previous = side(indexPage);
    if (last > 0) targets.Next = side(pages[1]);
  } else {
    targets.Previous = side(pages[static_cast<std::size_t>(position - 1)]);
    if (position < last) targets.Next = side(pages[static_cast<std::size_t>(position + 1)]);
  }
  return targets;
}

// The blocks this page gets: built only when their setting is on and the
// output kind carries links.
void BuildBlocks(const Settings& settings, const std::string& projectFolder, const RebuildRun& run,
                 const PageWriter* writer, const std::string& relativePath, std::int64_t position,
                 PageEdits& edits) {
  const auto depth =
      static_cast<std::size_t>(std::count(relativePath.begin(), relativePath.end(), '\\'));
  std::string dots;
  for (std::size_t level = 0; level < depth; ++level) dots += "../";
  const NavigationTargets targets = TargetsFor(projectFolder, run, writer, dots, position);
  const NavigationStyle style = StyleFromSettings(settings, run.IndexFileName, depth);
  if (settings.AddLinksTop) {
    edits.TopBlock = BuildTopBlock(
        targets, style, AlignmentWord(settings.AddLinksLeftTop, settings.AddLinksCenterTop));
  }
  if (settings.AddLinksBottom) {
    edits.BottomBlock = BuildBottomBlock(
        targets, style, AlignmentWord(settings.AddLinksLeft, settings.AddLinksCenter));
  }
}

}  // namespace

void ApplyPageEdits(std::string& text, const PageEdits& edits) {
  RemoveTrailingText(text);
  if (edits.RemoveBlocks) RemoveAddedBlocks(text);
  if (edits.TopBlock) {
    const std::size_t body = FindNoCase(text, "<body", 20);
    const std::size_t end = body == npos ? npos : text.find('>', body);
    if (end != npos) text.insert(end + 1, *edits.TopBlock);
  }
  if (edits.BottomBlock) {
    const std::size_t bodyEnd = RFindNoCase(text, "</body", 20);
    if (bodyEnd != npos) text.insert(bodyEnd, *edits.BottomBlock);
  }
  if (edits.DeleteFrames) RemoveInlineFrames(text);
  if (edits.Correct) RetargetExternalLinks(text);
}

namespace {

// The edits of one page, or nullopt when the rebuild leaves it alone.
std::optional<PageEdits> EditsFor(const Settings& settings, const std::string& projectFolder,
                                  const RebuildRun& run, const std::string& relativePath,
                                  std::int64_t position) {
  if (run.PageList.empty() || projectFolder.empty()) return std::nullopt;
  const bool indexPage = position == IndexPagePosition;
  if (!indexPage && (position < 0 || position >= static_cast<std::int64_t>(run.PageList.size()))) {
    return std::nullopt;
  }
  const bool deleteFrames = settings.DeleteIFrame && !indexPage;
  const bool correct = settings.Correct && !indexPage;
  const bool links = settings.AddLinksTop || settings.AddLinksBottom;
  if (!deleteFrames && !correct && !links) return std::nullopt;
  if (!PassesMask(relativePath, PageMask)) return std::nullopt;
  PageEdits edits;
  edits.RemoveBlocks = links;
  if (links && IsPageKind(run.Output))
    BuildBlocks(settings, projectFolder, run, nullptr, relativePath, position, edits);
  edits.DeleteFrames = deleteFrames;
  edits.Correct = correct;
  return edits;
}

}  // namespace

std::optional<std::string> RebuiltPageText(const Settings& settings,
                                           const std::string& projectFolder, const RebuildRun& run,
                                           const std::string& relativePath, std::int64_t position,
                                           std::string text) {
  const std::optional<PageEdits> edits =
      EditsFor(settings, projectFolder, run, relativePath, position);
  if (!edits) return std::nullopt;
  ApplyPageEdits(text, *edits);
  return text;
}

bool RebuildPage(const Settings& settings, const std::string& projectFolder, const RebuildRun& run,
                 PageWriter& writer, const std::string& relativePath, std::int64_t position) {
  const std::string& folder = projectFolder;
  if (run.PageList.empty() || folder.empty()) return false;
  const bool indexPage = position == IndexPagePosition;
  if (!indexPage && (position < 0 || position >= static_cast<std::int64_t>(run.PageList.size()))) {
    return false;
  }
  const bool deleteFrames = settings.DeleteIFrame && !indexPage;
  const bool correct = settings.Correct && !indexPage;
  const bool links = settings.AddLinksTop || settings.AddLinksBottom;
  if (!deleteFrames && !correct && !links) return false;

  const std::string path = NativePath(folder, relativePath);
  if (!PassesMask(relativePath, PageMask)) return false;
  std::string text;
  std::error_code error;
  if (!writer.Read(path, text, error)) {
    // A page gone since the run listed it is simply not there any more.
    if (error != std::errc::no_such_file_or_directory) {
      writer.Problems().AddFailure(path, FileAction::Read, error);
    }
    return false;
  }

  PageEdits edits;
  // Earlier blocks go whatever the type boxes say; otherwise a run with other
  // boxes checked would stack a second block onto every page.
  edits.RemoveBlocks = links;
  if (links && IsPageKind(run.Output))
    BuildBlocks(settings, projectFolder, run, &writer, relativePath, position, edits);
  edits.DeleteFrames = deleteFrames;
  edits.Correct = correct;
  ApplyPageEdits(text, edits);
  return writer.Write(path, text).Result == PageWriteResult::Written;
}

}  // namespace veltrix
