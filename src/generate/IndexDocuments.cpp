/*
 * Builds the classic or modern index page and the HHC side by side while the caller walks the
 * entries in title-path order. Each AddEntry or AddFolderPage call compares its title path with
 * the one NoteWritten kept from the previous call, closes the folder levels no longer shared,
 * opens the new ones, then writes the entry into every document the output kind asks for. depth_
 * counts the open nested lists for both documents. Pictures the page names collect in
 * neededPictures_, and with Chm on each HHC entry also records its file and keyword. Finish comes
 * last: it closes what is still open and writes the tails.
 */
#include "generate/IndexDocuments.h"

#include <algorithm>

#include "base/Text.h"
#include "generate/HhcWriter.h"
#include "generate/IndexPage.h"
#include "generate/TitleText.h"
#include "project/index/TitlePath.h"

namespace veltrix {

std::int64_t EntryPictureNumber(std::string_view image) { return ParsePictureNumber(image); }

// The style block is built before any folder is seen, so it records only the pictures it names
// itself; folder pictures met later are added by AddNeeded, and their rules go in at Finish.
IndexDocuments::IndexDocuments(const Settings& settings, const OutputNames& names,
                               std::string_view rootCaption, std::string languageTag)
    : settings_(settings), output_(names.Kind), imagePrefix_(names.ImagePrefix) {
  if (HasPage() && settings_.IndexStyle == IndexPageStyle::Modern) {
    modern_.emplace(settings_, ModernPageContext{output_, std::string(rootCaption), imagePrefix_,
                                                 std::move(languageTag)});
  } else if (HasPage()) {
    const std::string style = BuildStyleBlock(settings_, imagePrefix_, neededPictures_);
    page_ = IndexPageHead(settings_, rootCaption, style);
  }
  if (HasHhc()) {
    AppendHhcHead(hhc_);
    // Only the HHC-with-page kind lists the index page itself, as the first HHC entry before any
    // folder opens.
    if (output_ == OutputKind::HhcAndPage) {
      AppendHhcRootEntry(hhc_, rootCaption, names.IndexPage, settings_.ImageTopics);
    }
  }
}

// Example: 1000 entries with 50000 path bytes and a 10-character prefix reserve 50000 + 1000 × 132
// + 4096 = 186096 more bytes for the classic page; the HHC gets 160 per entry instead, and the
// modern page only learns the count.
void IndexDocuments::Reserve(std::size_t entryCount, std::size_t entryBytes) {
  // Markup per entry: opener, picture span with its address, link, tabs and
  // the folder lines it may open; generous, but a single allocation.
  const std::size_t perEntry = 112 + 2 * imagePrefix_.size();
  const std::size_t tail = 4096;
  if (modern_) modern_->ExpectEntries(entryCount);
  if (HasPage() && !modern_)
    page_.reserve(page_.size() + entryBytes + entryCount * perEntry + tail);
  if (HasHhc()) hhc_.reserve(hhc_.size() + entryBytes + entryCount * 160 + tail);
}

// Compares decimal texts, the form NeededPictures hands out, by a linear search.
bool IndexDocuments::IsNeeded(std::int64_t picture) const {
  const std::string text = std::to_string(picture);
  return std::find(neededPictures_.begin(), neededPictures_.end(), text) != neededPictures_.end();
}

void IndexDocuments::AddNeeded(std::int64_t picture) {
  neededPictures_.push_back(std::to_string(picture));
}

// depth_ drops first, so the closing tags get the indent of the line that opened the folder; a
// classic folder is an <LI> holding a <UL>, closed in reverse order.
void IndexDocuments::CloseLevel() {
  --depth_;
  const auto tabs = static_cast<std::size_t>(depth_);
  if (modern_) {
    modern_->CloseFolder();
  } else if (HasPage()) {
    page_.append(tabs, '\t');
    page_ += "</UL>\r\n";
    page_.append(tabs, '\t');
    page_ += "</LI>\r\n";
  }
  if (HasHhc()) AppendHhcClose(hhc_, depth_);
}

void IndexDocuments::AppendPageLink(std::string_view relativePath) {
  page_ += "<A HREF=\"";
  AppendLinkAddress(page_, relativePath);
  // In a frameset the link opens in the frame named FILES; other kinds open it in place.
  page_ += output_ == OutputKind::Frameset ? "\" TARGET=\"FILES\">" : "\">";
}

void IndexDocuments::OpenFolder(std::string_view component, std::string_view link) {
  constexpr std::int64_t kNoSet = -1;
  std::int64_t set = kNoSet;
  // A component of two or more bytes starting with 0 to 3 names its picture set by that digit; the
  // first byte is dropped from the shown name whether it is a digit or not.
  if (component.size() >= 2 && component[0] >= '0' && component[0] <= '3') set = component[0] - '0';
  const std::string_view name = component.empty() ? component : component.substr(1);
  // ownSet means the folder names a set other than the default ImageFolders; only then does the
  // page need pictures or rules of its own for it.
  const bool ownSet = set != kNoSet && set != settings_.ImageFolders;

  const bool linked = !link.empty();

  if (modern_) {
    modern_->OpenFolder(name, set, link);
  } else if (HasPage()) {
    const auto tabs = static_cast<std::size_t>(depth_);
    page_.append(tabs, '\t');
    if (!settings_.UseImage) {
      // A linked caption leaves the opening to a twisty of its own.
      page_ += linked && settings_.UseDropList ? "<LI><SPAN></SPAN>" : "<LI>";
    } else if (settings_.UseDropList) {
      // Each own-set folder gets a numbered span id and a rule for picture 2 * set + 1; both
      // pictures of the set are recorded, once, keyed on 2 * set + 2. Example: set 2 gives rule
      // picture 5 and records 6 and 5 the first time only.
      if (ownSet) {
        ++folderCounter_;
        const std::string id = "img" + std::to_string(folderCounter_);
        page_ += "<LI><SPAN ID=\"" + id + "\"></SPAN>";
        folderRules_.push_back({id, 2 * set + 1});
        if (!IsNeeded(2 * set + 2)) {
          AddNeeded(2 * set + 2);
          AddNeeded(2 * set + 1);
        }
      } else {
        page_ += "<LI><SPAN></SPAN>";
      }
    } else if (ownSet) {
      // Without the drop list the span shows picture 2 * set + 2 inline, recorded once.
      page_ += "<LI><SPAN STYLE=\"background-image:url(" + imagePrefix_ +
               std::to_string(2 * set + 2) + ".gif)\"></SPAN>&nbsp;";
      if (!IsNeeded(2 * set + 2)) AddNeeded(2 * set + 2);
    } else {
      page_ += "<LI><SPAN></SPAN>&nbsp;";
    }
    // A folder page makes the caption a real link; with the drop list an unlinked caption gets an
    // anchor to "#" so it can take a click, and the closing </A> follows the same two cases.
    if (linked) {
      AppendPageLink(link);
    } else if (settings_.UseDropList) {
      page_ += "<A HREF=\"#\">";
    }
    page_ += name;
    if (linked || settings_.UseDropList) page_ += "</A>";
    page_ += "\r\n";
    page_.append(tabs, '\t');
    page_ += "<UL>\r\n";
  }
  if (HasHhc()) {
    // A folder name is text: an HHC Name shows no markup.
    escapedTitle_.clear();
    AppendTitleText(escapedTitle_, name);
    // A folder without a set of its own shows the default folder picture.
    AppendHhcFolder(hhc_, depth_, escapedTitle_, set == kNoSet ? settings_.ImageFolders : set,
                    settings_.ImageFolders, link);
  }
  // depth_ rises only after the HHC folder line, which is written at the folder's own depth; its
  // children go one tab deeper.
  ++depth_;
}

std::size_t IndexDocuments::OpenFolders(std::string_view titlePath, std::string_view folderLink,
                                        std::int64_t& shared) {
  // level counts segments: "1A\1B\t" has level 3, two folders and the title.
  const std::int64_t level = 1 + std::count(titlePath.begin(), titlePath.end(), '\\');

  // Folder levels shared with the previous entry: the backslashes inside the
  // longest common prefix (folder segments end in one).
  std::int64_t common = 0;
  const std::size_t limit = std::min(prevTitle_.size(), titlePath.size());
  for (std::size_t i = 0; i < limit && prevTitle_[i] == titlePath[i]; ++i) {
    if (titlePath[i] == '\\') ++common;
  }
  // Example: after "1A\1B\x" (level 3) comes "1A\1C\y"; the common prefix "1A\1" holds one
  // backslash, so 3 - 1 - 1 = 1 level closes (1B) and only component 2, "1C", opens below.
  for (std::int64_t n = prevLevel_ - 1 - common; n > 0; --n) CloseLevel();

  std::size_t start = 0;
  // Every folder component is walked to find where the title starts, but only those past the
  // shared ones are opened; the link goes to the innermost one, which AddFolderPage asks for only
  // when that folder is new.
  for (std::int64_t component = 1; component < level; ++component) {
    const std::size_t end = titlePath.find('\\', start);
    if (component > common) {
      OpenFolder(titlePath.substr(start, end - start),
                 component == level - 1 ? folderLink : std::string_view());
    }
    start = end + 1;
  }
  shared = common;
  // Just past the last backslash, or 0 when the path has no folder.
  return start;
}

// Clean titles were stripped when made; any other page title loses its markup through
// PlainTitleText in the charset TitleEncoding picks from the title and Encoding.
void IndexDocuments::HhcName(std::string_view title, bool fromFileName) {
  escapedTitle_.clear();
  // Contents viewers show a Name's markup as text: plain text only.
  if (fromFileName) {
    AppendTitleText(escapedTitle_, title);
  } else if (settings_.CleanTitles) {
    AppendPlainText(escapedTitle_, title);
  } else {
    AppendPlainText(escapedTitle_, PlainTitleText(title, TitleEncoding(title, settings_.Encoding)));
  }
}

// Call after HhcName: the keyword is whatever escapedTitle_ holds at that moment.
void IndexDocuments::AddHelpFile(std::string_view relativePath) {
  helpFiles_.emplace_back(relativePath);
  helpKeywords_.push_back({escapedTitle_, std::string(relativePath)});
}

void IndexDocuments::NoteWritten(std::string_view titlePath, std::string_view relativePath) {
  // Only the first entry written sets the link, whether a plain entry or a folder page.
  if (!hadEntry_) {
    firstEntryLink_ = LinkAddress(relativePath);
    hadEntry_ = true;
  }
  // These are what the next OpenFolders compares against and what Finish closes.
  prevTitle_.assign(titlePath);
  prevLevel_ = 1 + std::count(titlePath.begin(), titlePath.end(), '\\');
}

void IndexDocuments::AddFolderPage(std::string_view titlePath, std::string_view relativePath,
                                   std::string_view image) {
  // Example: after "1A\x", page "1A\1B\index" opens 1B, since the previous title does not start
  // with "1A\1B\", so 1B links to the page; a second page in 1B, or a page with no folder, becomes
  // a plain entry.
  const std::size_t lastSlash = titlePath.rfind('\\');
  // The page's own folder must be the one its entry opens.
  const bool opensItsFolder =
      lastSlash != std::string_view::npos &&
      (prevTitle_.size() <= lastSlash ||
       prevTitle_.compare(0, lastSlash + 1, titlePath.substr(0, lastSlash + 1)) != 0);
  if (!opensItsFolder) {
    AddEntry(titlePath, relativePath, image);
    return;
  }
  // The page gets no line of its own on the index page or in the HHC; only its folder carries it.
  std::int64_t shared = 0;
  const std::size_t start = OpenFolders(titlePath, relativePath, shared);
  // With Chm the page still goes into the help files, keyed by the title the HHC would have named
  // it with.
  if (HasHhc() && settings_.Chm) {
    const std::string_view title = titlePath.substr(start);
    HhcName(title, IsFileNameTitle(title, relativePath));
    AddHelpFile(relativePath);
  }
  // Kept as written so following entries in the same folder share it instead of reopening it.
  NoteWritten(titlePath, relativePath);
}

void IndexDocuments::AddEntry(std::string_view titlePath, std::string_view relativePath,
                              std::string_view image) {
  std::int64_t shared = 0;
  const std::size_t start = OpenFolders(titlePath, {}, shared);
  // Title and link go straight into the documents, escaped on the way.
  const std::string_view title = titlePath.substr(start);
  const std::int64_t picture = EntryPictureNumber(image);
  // A file name is text; a title read from a page keeps its markup.
  const bool fromFileName = IsFileNameTitle(title, relativePath);

  if (modern_) {
    modern_->AddEntry(title, fromFileName, relativePath, picture);
  } else if (HasPage()) {
    page_.append(static_cast<std::size_t>(depth_), '\t');
    // With pictures, the default topic picture ImageTopics + 8 (the one IndexBuilder gives every
    // entry) relies on the item class; any other picture p is set inline as p + 1, so 12 names
    // 13.gif.
    if (!settings_.UseImage) {
      page_ += settings_.UseDropList ? "<LI CLASS=\"item\">" : "<LI>";
    } else if (picture == settings_.ImageTopics + 8) {
      page_ += "<LI CLASS=\"item\"><SPAN CLASS=\"item\"></SPAN>";
    } else {
      page_ += "<LI CLASS=\"item\"><SPAN CLASS=\"item\" style=\"background-image: url(";
      page_ += imagePrefix_;
      page_ += std::to_string(picture + 1);
      page_ += ".gif)\"></SPAN>";
    }
    AppendPageLink(relativePath);
    if (fromFileName) {
      AppendTitleText(page_, title);
    } else if (settings_.CleanTitles) {
      AppendPlainText(page_, title);
    } else {
      AppendTitleMarkup(page_, title);
    }
    page_ += "</A></LI>\r\n";
  }
  // The HHC line follows at the same depth_ as the page line, its picture passed as parsed.
  if (HasHhc()) {
    HhcName(title, fromFileName);
    AppendHhcEntry(hhc_, depth_, escapedTitle_, relativePath, picture);
    if (settings_.Chm) AddHelpFile(relativePath);
  }
  NoteWritten(titlePath, relativePath);
}

void IndexDocuments::Finish() {
  // A second call does nothing, so tails and closings are never written twice.
  if (finished_) return;
  finished_ = true;
  // Closes every folder the last entry sat in; with no entry written prevLevel_ is 1 and none
  // close.
  for (std::int64_t n = prevLevel_ - 1; n > 0; --n) CloseLevel();
  if (modern_) {
    // page_ stayed empty for the modern page; its whole text is rendered here and replaces it.
    page_ = modern_->Finish();
  } else if (HasPage()) {
    page_ += IndexPageTail(settings_);
    // Folder rules are only recorded under these two settings; they go into the style block in the
    // head once the rest of the page exists.
    if (settings_.UseDropList && settings_.UseImage) {
      InsertFolderPictureRules(page_, folderRules_, imagePrefix_);
    }
  }
  if (HasHhc()) AppendHhcEnd(hhc_);
}

}  // namespace veltrix
