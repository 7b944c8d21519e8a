/*
 * Sets the one-character state code at the front of each ScannedFiles element; the rest of the
 * element is a relative path separated by backslashes. ScanTimeCode gives a file its first code.
 * When settings change, ReclassifyByType settles eligibility against TypeFilter and then calls
 * ReclassifyByIndexingType, which recomputes selection for every eligible file and then updates
 * the folder tree. TypeFilterFromBoxes builds the type masks from the check boxes.
 */
#include "project/Classification.h"

#include <array>

#include "base/Extension.h"
#include "base/Text.h"
#include "project/FolderTree.h"
#include "project/StateCodes.h"

namespace veltrix {
namespace {

// Each mask ends in ';' and is lower case, which the ';'-terminated lookup in MatchesTypeFilter
// depends on; the order follows the TypeBox values.
constexpr std::array<std::string_view, 5> BoxMasks = {
    "*.htm;*.html;",
    "*.gif;*.jpg;*.jpeg;*.png;*.bmp;",
    "*.mp3;*.midi;*.rv;*.mpeg;*.wmv;*.asf;*.mid;*.avi;*.mov;*.mpg;*.wma;*.wmf;*.ra;*.rm;*.qt;"
    "*.divx;*.ogg;",
    "*.txt;*.rtf;*.doc;*.xls;*.ppt;*.pdf;",
    "*.exe;*.zip;*.rar;*.arj;*.bz2;*.msi;",
};

bool InSavedPageFolder(std::string_view folderPart) {
  return folderPart.find("_files\\") != std::string_view::npos ||
         folderPart.find(".files\\") != std::string_view::npos;
}

// The code a selectable file gets when the indexing type is recomputed. The
// "_files" test looks at the folder below ProjectFolder, lower-cased, so the
// project folder's own name never matters.
char RecomputedCode(IndexingType indexing, std::string_view relativePath) {
  switch (indexing) {
    case IndexingType::AllInSelectedFolder:
      return FolderPart(relativePath).empty() ? StateCode::Selected : StateCode::Eligible;
    case IndexingType::AllWithoutFiles:
      return InSavedPageFolder(ToLowerAscii(FolderPart(relativePath))) ? StateCode::Eligible
                                                                       : StateCode::Selected;
    case IndexingType::All:
    case IndexingType::OnlySelected:
      return StateCode::Selected;
  }
  // Reached only for a value outside the enumerators.
  return StateCode::Selected;
}

}  // namespace

// The folder part of a relative path, trailing backslash included.
std::string_view FolderPart(std::string_view relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  // "a\b\c.htm" gives "a\b\"; a bare "c.htm" gives an empty part, meaning the selected folder
  // itself.
  return slash == std::string_view::npos ? std::string_view{} : relativePath.substr(0, slash + 1);
}

// The code a file matching TypeFilter gets at scan time.
char ScanTimeCode(IndexingType indexing, std::string_view relativePath) {
  switch (indexing) {
    case IndexingType::OnlySelected:
      return StateCode::Eligible;
    case IndexingType::AllInSelectedFolder:
      return FolderPart(relativePath).empty() ? StateCode::Selected : StateCode::Eligible;
    case IndexingType::AllWithoutFiles:
      return InSavedPageFolder(FolderPart(relativePath)) ? StateCode::NotEligible
                                                         : StateCode::Selected;
    case IndexingType::All:
      return StateCode::Selected;
  }
  return StateCode::Eligible;
}

std::string_view TypeBoxMasks(TypeBox box) {
  const auto index = static_cast<std::size_t>(box);
  // Any index past the five masks gives "*.*".
  return index < BoxMasks.size() ? BoxMasks[index] : std::string_view("*.*");
}

std::string TypeFilterFromBoxes(const TypeBoxes& boxes) {
  if (boxes[TypeBox::AllTypes]) return "*.*";
  std::string filter;
  for (std::size_t i = 0; i < BoxMasks.size(); ++i) {
    if (boxes.Checked[i]) filter += BoxMasks[i];
  }
  return filter;
}

bool MatchesTypeFilter(std::string_view relativePath, std::string_view typeFilter) {
  const std::string_view extension = PathExtension(relativePath);
  if (extension.empty()) return false;
  if (typeFilter == "*.*") return true;
  // ".ext;" lower-cased; the filter is searched for it once per scanned file.
  std::string needle(extension.size() + 1, ';');
  for (std::size_t i = 0; i < extension.size(); ++i) needle[i] = ToLowerAscii(extension[i]);
  // The trailing ';' stops a short extension from matching the front of a longer one: "htm;" does
  // not occur in "*.html;".
  return typeFilter.find(needle) != std::string_view::npos;
}

void ReclassifyByType(Project& project) {
  const bool all = project.TypeFilter == "*.*";
  for (std::string& element : project.ScannedFiles) {
    if (element.empty()) continue;
    const std::string_view path = std::string_view(element).substr(1);
    if (all) {
      // With "*.*", every not-eligible file becomes eligible again, including files with no
      // extension that MatchesTypeFilter would reject.
      if (element[0] == StateCode::NotEligible) element[0] = StateCode::Eligible;
    } else if (!MatchesTypeFilter(path, project.TypeFilter)) {
      element[0] = StateCode::NotEligible;
    } else if (element[0] == StateCode::NotEligible) {
      element[0] = StateCode::Eligible;
    }
  }
  ReclassifyByIndexingType(project);
}

void ReclassifyByIndexingType(Project& project) {
  // Under OnlySelected the codes are left as set by hand, and the folder tree is not marked again
  // here.
  if (project.Indexing == IndexingType::OnlySelected) return;
  for (std::string& element : project.ScannedFiles) {
    // Not-eligible files keep their code; the type filter decides them, not the indexing type.
    if (element.empty() || element[0] == StateCode::NotEligible) continue;
    element[0] = RecomputedCode(project.Indexing, std::string_view(element).substr(1));
  }
  MarkFolderTree(project);
}

}  // namespace veltrix
