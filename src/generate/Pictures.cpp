/*
 * Copies the picture files a generated index needs from the program's Images folder into the
 * project's files folder, and maps a Picture setting to one of seven navigation button sets.
 * CopyPictures builds both folder paths and creates the target folder. It then copies the
 * background picture, the needed and default topic pictures and the button set's three GIFs,
 * leaving files already there in place. Entry pictures go through Copy directly, so they replace
 * earlier copies. Read, write and folder failures are recorded in the caller's WriteProblems
 * rather than ending the run.
 */
#include "generate/Pictures.h"

#include <array>
#include <cerrno>
#include <set>

#include "generate/IndexDocuments.h"
#include "generate/StyleSheet.h"
#include "platform/Files.h"
#include "platform/FolderAccess.h"
#include "platform/OutputFiles.h"

namespace veltrix {
namespace {

// Indexed by the Picture setting; each row holds the previous, contents and next button file
// names, then the rule colour.
constexpr std::array<NavigationButtonSet, 7> kButtonSets{{
    {"bl_p.gif", "bl_c.gif", "bl_n.gif", "#0032CB"},
    {"gn_p.gif", "gn_c.gif", "gn_n.gif", "#007B27"},
    {"gr_p.gif", "gr_c.gif", "gr_n.gif", "#646487"},
    {"og_p.gif", "og_c.gif", "og_n.gif", "#EB5812"},
    {"ov_p.gif", "ov_c.gif", "ov_n.gif", "#808000"},
    {"rd_p.gif", "rd_c.gif", "rd_n.gif", "#ED0000"},
    {"tl_p.gif", "tl_c.gif", "tl_n.gif", "#007E7E"},
}};

// Copies `from` to `to`, recording a failure.
void Copy(const std::string& from, const std::string& to, WriteProblems& problems) {
  std::string bytes;
  std::error_code error;
  // A failed read is recorded against the source and nothing is written; a failed write is
  // recorded against the target.
  if (!ReadWholeFile(from, bytes, error)) {
    problems.AddFailure(from, FileAction::Read, error);
  } else if (error = ReplaceFileAtomically(to, bytes); error) {
    problems.AddFailure(to, FileAction::Write, error);
  }
}

// Copies `name` from `images` into `files` unless `files` has it already.
void CopyIfAbsent(const std::string& images, const std::string& files, std::string_view name,
                  WriteProblems& problems) {
  const std::string target = files + std::string(name);
  // A file already in the files folder wins; a missing source is skipped without recording
  // anything.
  if (FileExists(target)) return;
  const std::string source = images + std::string(name);
  if (FileExists(source)) Copy(source, target, problems);
}

}  // namespace

const NavigationButtonSet& NavigationButtons(std::int64_t picture) {
  // Any out-of-range value, negatives included, falls back to set 0; e.g. 7 gives the "bl_"
  // buttons.
  if (picture < 0 || picture >= static_cast<std::int64_t>(kButtonSets.size()))
    return kButtonSets[0];
  return kButtonSets[static_cast<std::size_t>(picture)];
}

void CopyPictures(const Settings& settings, const Project& project,
                  const std::string& programFolder, std::string_view filesFolder,
                  const std::vector<std::string>& neededPictures, WriteProblems& problems) {
  const std::string images = WithTrailingSeparator(programFolder + "Images");
  // Without pictures to copy, the files folder is not even created.
  if (!DirectoryExists(images) || !FolderHasEntries(images)) return;

  const std::string files = WithTrailingSeparator(project.ProjectFolder + std::string(filesFolder));
  // A symbolic link at this path is removed first, so CreateFolder makes a real folder there.
  RemoveSymbolicLink(files);
  if (!CreateFolder(files)) {
    // The reason is read from errno as the failed CreateFolder left it.
    problems.AddFailure(files, FileAction::Write, std::error_code(errno, std::generic_category()));
    return;
  }

  if (!settings.BgImage.empty() && FileExists(settings.BgImage)) {
    const std::string target = files + std::string(BackgroundFileName(settings.BgImage));
    if (!FileExists(target)) Copy(settings.BgImage, target, problems);
  }

  if (settings.UseImage) {
    for (const std::string& number : neededPictures)
      CopyIfAbsent(images, files, number + ".gif", problems);
    // The default topic picture is numbered ImageTopics + 9; e.g. ImageTopics 3 copies "12.gif".
    CopyIfAbsent(images, files, std::to_string(settings.ImageTopics + 9) + ".gif", problems);
    // Entry pictures are replaced on every run; each distinct one is copied once.
    std::set<std::int64_t> copied;
    for (const std::string_view image : project.Entries.EntryImages) {
      const std::int64_t picture = EntryPictureNumber(image);
      // Picture ImageTopics + 8 maps to the default topic file copied just above, so it is
      // skipped; the set drops repeats. E.g. picture 4 copies "5.gif" once.
      if (picture == settings.ImageTopics + 8 || !copied.insert(picture).second) continue;
      const std::string name = std::to_string(picture + 1) + ".gif";
      // Copy rather than CopyIfAbsent, so an existing entry picture is overwritten.
      if (FileExists(images + name)) Copy(images + name, files + name, problems);
    }
  }

  if (settings.AddGraphicalLinks) {
    const NavigationButtonSet& buttons = NavigationButtons(settings.Picture);
    // Only the three button files are copied; RuleColour names no file.
    for (std::string_view name : {buttons.Previous, buttons.Contents, buttons.Next}) {
      CopyIfAbsent(images, files, name, problems);
    }
  }
}

}  // namespace veltrix
