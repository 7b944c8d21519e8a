#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/HelpProject.h"
#include "generate/ModernIndexPage.h"
#include "generate/StyleSheet.h"
#include "project/OutputNames.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// The index page and the HHC of one run, built in memory as the entries are
// walked. The index page is built for every kind but the HHC alone, the HHC
// for the two HHC kinds. Nested lists open and close as the folder levels of
// consecutive title paths change.
class IndexDocuments {
 public:
  // Writes the heads: the page up to its top list (with the style block,
  // which records the folder pictures it names), the HHC up to its top list
  // and, for the HHC with page, the index page's own HHC entry.
  // `names` gives the kind, the index page's own name and its files
  // folder's address. With IndexStyle modern the page is a ModernIndexPage
  // in language `languageTag` (its head is written by Finish).
  IndexDocuments(const Settings& settings, const OutputNames& names, std::string_view rootCaption,
                 std::string languageTag = {});

  // Appends entry `titlePath` (folder segments, each a picture digit, a name
  // and a backslash, then the title) for file `relativePath` with picture
  // `image` (an EntryImages text).
  void AddEntry(std::string_view titlePath, std::string_view relativePath, std::string_view image);

  // AddEntry for a folder page (FolderPageOrder): when the entry opens its
  // folder, the folder gets the page as its link and the entry is not listed
  // inside it; otherwise it is added as AddEntry adds it.
  void AddFolderPage(std::string_view titlePath, std::string_view relativePath,
                     std::string_view image);

  // Room for the entries to come: `entryBytes` is the sum over the entries of
  // their title path and relative path lengths, so the documents grow once.
  void Reserve(std::size_t entryCount, std::size_t entryBytes);

  // Closes the open levels, ends both documents and, with click-to-open and
  // pictures, puts the folder picture rules into the style block.
  void Finish();

  bool HasPage() const { return output_ != OutputKind::Hhc; }
  bool HasHhc() const { return IsHhcKind(output_); }
  std::string& Page() { return page_; }
  std::string& Hhc() { return hhc_; }
  // Link address of the first entry written; empty when none was.
  const std::string& FirstEntryLink() const { return firstEntryLink_; }
  // Picture numbers (decimal texts) the page names, for the files folder.
  const std::vector<std::string>& NeededPictures() const {
    return modern_ ? modern_->NeededPictures() : neededPictures_;
  }
  const FolderPictureRules& FolderRules() const { return folderRules_; }
  // With an HHC and Chm on: each entry's file and its keyword (the title as
  // the HHC's Name holds it), in entry order, for the help project.
  const std::vector<std::string>& HelpFiles() const { return helpFiles_; }
  std::vector<HelpKeyword>& HelpKeywords() { return helpKeywords_; }

 private:
  void CloseLevel();
  // Opens the folders of `titlePath` that the previous entry did not share;
  // the innermost gets `folderLink` (a relative path) as its page when not
  // empty. Returns the start of the title and the shared folder count.
  std::size_t OpenFolders(std::string_view titlePath, std::string_view folderLink,
                          std::int64_t& shared);
  void OpenFolder(std::string_view component, std::string_view link = {});
  void AppendPageLink(std::string_view relativePath);
  void HhcName(std::string_view title, bool fromFileName);  // into escapedTitle_
  void AddHelpFile(std::string_view relativePath);
  void NoteWritten(std::string_view titlePath, std::string_view relativePath);
  void AddNeeded(std::int64_t picture);
  bool IsNeeded(std::int64_t picture) const;

  const Settings& settings_;
  OutputKind output_;
  std::string imagePrefix_;
  std::string page_;
  std::string hhc_;
  std::string firstEntryLink_;
  std::vector<std::string> neededPictures_;
  FolderPictureRules folderRules_;
  std::optional<ModernIndexPage> modern_;
  std::vector<std::string> helpFiles_;
  std::vector<HelpKeyword> helpKeywords_;

  std::string prevTitle_;
  std::string escapedTitle_;  // reused for each HHC entry
  std::int64_t prevLevel_ = 1;
  std::int64_t depth_ = 1;
  std::int64_t folderCounter_ = 0;
  bool hadEntry_ = false;
  bool finished_ = false;
};

// The picture number of an EntryImages text; one that is not a decimal
// number from 0 to 2147483647 counts as 10, the default topic.
std::int64_t EntryPictureNumber(std::string_view image);

}  // namespace veltrix
