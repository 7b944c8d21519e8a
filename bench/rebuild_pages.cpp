// Drives the page rebuild outside a generation run, for bench/rebuild.sh.
//   rebuild_pages pages [--no-sync] FOLDER
//                                rebuild every page below FOLDER with top and
//                                bottom text links, in walk order (durably
//                                unless --no-sync)
//   rebuild_pages links          retarget pages of 5, 10 and 20 MB holding
//                                50,000 external links per 5 MB, against a
//                                plain copy-and-scan of the same text
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "base/Extension.h"
#include "base/TextColumn.h"
#include "generate/Masks.h"
#include "generate/PageRebuild.h"
#include "generate/PageRebuildEdits.h"
#include "platform/Files.h"
#include "platform/FolderListing.h"
#include "platform/PageWriter.h"

namespace {

using namespace veltrix;

// Relative paths (backslashes) of the pages below `folder`, in walk order.
void CollectPages(const std::string& root, const std::string& relative, TextColumn& pages) {
  std::vector<FolderEntry> entries = ListFolder(NativePath(root, relative));
  SortListing(entries);
  for (const FolderEntry& entry : entries) {
    const std::string path = relative.empty() ? entry.Name : relative + "\\" + entry.Name;
    if (entry.IsFolder) {
      CollectPages(root, path, pages);
    } else if (!PathExtension(path).empty() && PassesMask(path, PageMask)) {
      pages.push_back(path);
    }
  }
}

int RebuildFolder(const std::string& folderArgument, Durability durability) {
  SilentUi ui;
  AppState state(ui);
  state.project.ProjectFolder = WithTrailingSeparator(folderArgument);
  state.settings.AddLinksTop = true;
  state.settings.AddLinksBottom = true;
  RebuildRun run;
  run.IndexFileName = "toc";
  run.IndexPageRelativePath = "toc.html";
  CollectPages(state.project.ProjectFolder, "", run.PageList);
  // One writer for all pages, as a generation run has.
  PageWriter writer(state.project.ProjectFolder, durability);
  std::int64_t rebuilt = 0;
  for (std::size_t i = 0; i < run.PageList.size(); ++i) {
    rebuilt += RebuildPage(state.settings, state.project.ProjectFolder, run, writer,
                           std::string(run.PageList[i]), static_cast<std::int64_t>(i))
                   ? 1
                   : 0;
  }
  rebuilt -= writer.Commit();
  std::fprintf(stderr, "rebuilt %lld of %zu pages\n", static_cast<long long>(rebuilt),
               run.PageList.size());
  return rebuilt == static_cast<std::int64_t>(run.PageList.size()) ? 0 : 1;
}

std::string LinkPage(std::size_t links) {
  std::string page = "<html><head><title>Links</title></head>\n<body>\n";
  for (std::size_t i = 0; i < links; ++i) {
    page += "<p>Entry " + std::to_string(i) + " <a href=\"http://example.org/" + std::to_string(i) +
            "\" target=_top>link</a>, see also https://example.net/" + std::to_string(i) +
            " for more text.</p>\n";
  }
  return page + "</body></html>\n";
}

// The best of five runs of `work`, so first-touch page faults of a fresh
// process do not count.
template <typename F>
double Seconds(F&& work) {
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

int RetargetLinks() {
  double first = 0;
  for (std::size_t factor : {1, 2, 4}) {
    const std::string page = LinkPage(50000 * factor);
    std::string text;
    const double retarget = Seconds([&] {
      text = page;
      RetargetExternalLinks(text);
    });
    std::size_t found = 0;
    // The floor: one fresh copy of the page (retargeting builds its output in
    // a new buffer too) and one scan for the addresses.
    const double floor = Seconds([&] {
      text = page;
      std::string copy(text);
      for (auto pos = copy.find("http"); pos != std::string::npos; pos = copy.find("http", pos + 4))
        ++found;
    });
    if (factor == 1) first = retarget;
    std::printf(
        "%5.1f MB, %6zu links: retarget %.4f s, fresh copy+scan %.4f s (%.1fx), %.2fx the 5 MB "
        "time\n",
        static_cast<double>(page.size()) / 1e6, 50000 * factor, retarget, floor, retarget / floor,
        retarget / first);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "pages") return RebuildFolder(args[1], Durability::Durable);
  if (args.size() == 3 && args[0] == "pages" && args[1] == "--no-sync")
    return RebuildFolder(args[2], Durability::Unsynced);
  if (args.size() == 1 && args[0] == "links") return RetargetLinks();
  std::fprintf(stderr, "usage: rebuild_pages pages [--no-sync] FOLDER | links\n");
  return 2;
}
