#include "generate/PageRebuild.h"

#include <algorithm>
#include <optional>

#include "generate/IndexPage.h"
#include "generate/Masks.h"
#include "generate/NavigationBlock.h"
#include "generate/PageRebuildEdits.h"
#include "platform/Files.h"
#include "platform/PageWriter.h"
#include "project/Text.h"

namespace veltrix {
namespace {

constexpr std::size_t npos = std::string::npos;

// A Previous or Next target as a link address from the page. It is written
// relative to the page (with the "../" prefix) when its file is there, or
// when it is the index page this run is about to write.
std::optional<std::string> SideTarget(const AppState& state, const std::string& indexPage,
                                      const std::string& dots, const std::string& target) {
  const bool there =
      target == indexPage || FileExists(NativePath(state.project.ProjectFolder, target));
  return (there ? dots : std::string()) + LinkAddress(target);
}

NavigationTargets TargetsFor(const AppState& state, const RebuildRun& run, const std::string& dots,
                             std::int64_t position) {
  const std::string indexPage = run.IndexFileName + ".html";
  const std::string& runIndexPage =
      run.IndexPageRelativePath.empty() ? indexPage : run.IndexPageRelativePath;
  const auto side = [&](const std::string& target) {
    return SideTarget(state, runIndexPage, dots, target);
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

void InsertBlocks(const AppState& state, const RebuildRun& run, const std::string& relativePath,
                  std::int64_t position, std::string& text) {
  const Settings& settings = state.settings;
  const auto depth =
      static_cast<std::size_t>(std::count(relativePath.begin(), relativePath.end(), '\\'));
  std::string dots;
  for (std::size_t level = 0; level < depth; ++level) dots += "../";
  const NavigationTargets targets = TargetsFor(state, run, dots, position);
  const NavigationStyle style = StyleFromSettings(settings, run.IndexFileName, depth);

  if (settings.AddLinksTop) {
    const std::size_t body = FindNoCase(text, "<body", 20);
    const std::size_t end = body == npos ? npos : text.find('>', body);
    if (end != npos) {
      const std::string block = BuildTopBlock(
          targets, style, AlignmentWord(settings.AddLinksLeftTop, settings.AddLinksCenterTop));
      text.insert(end + 1, block);
    }
  }
  if (settings.AddLinksBottom) {
    const std::size_t bodyEnd = RFindNoCase(text, "</body", 20);
    if (bodyEnd != npos) {
      text.insert(bodyEnd,
                  BuildBottomBlock(targets, style,
                                   AlignmentWord(settings.AddLinksLeft, settings.AddLinksCenter)));
    }
  }
}

}  // namespace

bool RebuildPage(AppState& state, const RebuildRun& run, PageWriter& writer,
                 const std::string& relativePath, std::int64_t position) {
  const Settings& settings = state.settings;
  const std::string& folder = state.project.ProjectFolder;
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
  if (!ReadWholeFile(path, text, error)) {
    // A page gone since the run listed it is simply not there any more.
    if (error != std::errc::no_such_file_or_directory) {
      writer.Problems().AddFailure(path, FileAction::Read, error);
    }
    return false;
  }

  RemoveTrailingText(text);
  // Earlier blocks go whatever the type boxes say; otherwise a run with other
  // boxes checked would stack a second block onto every page.
  if (links) RemoveAddedBlocks(text);
  if (links && IsPageKind(run.Output)) InsertBlocks(state, run, relativePath, position, text);
  if (deleteFrames) RemoveInlineFrames(text);
  if (correct) RetargetExternalLinks(text);
  return writer.Write(path, text).Result == PageWriteResult::Written;
}

void ReportWriteProblems(Ui& ui, const WriteProblems& problems) {
  if (const std::string failures = problems.FailureText(); !failures.empty()) {
    ui.ShowMessage(failures, MessageIcon::Error);
  }
  if (const std::string skipped = problems.SkipSummary(); !skipped.empty()) {
    ui.ShowMessage(skipped, MessageIcon::Warning);
  }
}

}  // namespace veltrix
