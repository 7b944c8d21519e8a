#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generate/ModernTreeData.h"
#include "generate/PageCharset.h"
#include "project/OutputNames.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// What a modern index page is written for, besides the settings.
struct ModernPageContext {
  OutputKind Output = OutputKind::SinglePage;
  std::string RootCaption;  // bytes as the project holds them
  std::string ImagePrefix;  // the files folder's address seen from the page
  std::string LanguageTag;  // the html element's lang; "en" when empty
};

// The modern index page (IndexStyle=modern): an HTML5 page with the same
// entries, pictures, colours and fonts as the classic one, whose list is a
// tree widget (tree, group and treeitem roles, aria-expanded, one tab stop,
// arrow keys, Home/End, Enter, "*", type-ahead), a filter box, expand and
// collapse all, the current page highlighted (from "#" + entry address or the
// frameset's content frame), light and dark colours and a print style. Its
// script and style sheet are in the page: it needs nothing from outside.
//
// Folders start closed (click-to-open on) or open (off); without script every
// folder shows. Texts are converted to the page's charset (ModernPageCharset).
// Built as the entries are walked: OpenFolder and CloseFolder nest, AddEntry
// adds an entry at the current level.
class ModernIndexPage {
 public:
  ModernIndexPage(const Settings& settings, ModernPageContext context);

  // Above this many entries a click-to-open UTF-8 page writes the items of
  // folders as data (ModernTreeData), made into tree items when a folder
  // first opens, so a large page is interactive at once. Where the tree's
  // script cannot run, a simpler one shows them all; without any script such
  // a page shows its top level only.
  static constexpr std::size_t LazyEntryCount = 1000;

  // The number of entries to come, before the first one: decides whether
  // folders are filled lazily.
  void ExpectEntries(std::size_t entryCount);

  // Opens folder `name` (a folder segment without its picture digit); `ownSet`
  // is its own picture set (0-3), or -1 for the default set. A folder with a
  // page (`link`, a relative path; folder pages) is a link whose picture or
  // twisty opens it and whose caption follows the link.
  void OpenFolder(std::string_view name, std::int64_t ownSet, std::string_view link = {});
  void CloseFolder();
  // An entry for file `relativePath` (backslash-separated) with `title` and
  // picture number `picture` (EntryPictureNumber). A title that is the file
  // name is text; one read from a page keeps its markup.
  void AddEntry(std::string_view title, bool fromFileName, std::string_view relativePath,
                std::int64_t picture);

  // Closes what is open and returns the whole page, every line ending in CR
  // LF. Call once.
  std::string Finish();

  // Picture numbers (decimal texts) the page names beyond the entries' own:
  // the folder pictures and the default topic picture, with pictures on.
  const std::vector<std::string>& NeededPictures() const { return neededPictures_; }

 private:
  void AddNeeded(std::int64_t picture);
  void OpenItem(bool link);
  void AppendText(std::string_view bytes);
  // The current title in the page's charset, from scratch_.
  const std::string& ConvertedTitle();

  const Settings& settings_;
  ModernPageContext context_;
  PageCharset charset_;
  std::string body_;
  std::string scratch_;    // one title at a time, escaped before conversion
  std::string converted_;  // the same, converted
  std::vector<std::string> neededPictures_;
  ModernTreeData data_;
  std::int64_t openFolders_ = 0;
  std::int64_t folderCount_ = 0;
  bool hadItem_ = false;
  bool lazy_ = false;
};

// The frameset page that goes with a modern index page: HTML5, the frames
// titled, the index frame told the first page ("#" + `firstEntryLink`) so it
// highlights it.
std::string BuildModernFramesetPage(const Settings& settings, const OutputNames& names,
                                    const ModernPageContext& context,
                                    std::string_view firstEntryLink);

}  // namespace veltrix
