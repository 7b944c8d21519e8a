#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WriteProblems.h"
#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// The navigation buttons of one `Picture` set and the colour of its rule line.
struct NavigationButtonSet {
  std::string_view Previous;
  std::string_view Contents;
  std::string_view Next;
  std::string_view RuleColour;
};

// The button set of `Picture` value `picture` (0 to 6); set 0 for a value
// outside that range.
const NavigationButtonSet& NavigationButtons(std::int64_t picture);

// Fills the files folder ProjectFolder + `filesFolder` (a name such as
// OutputNames::FilesFolder, without separator) from the
// program's Images folder: the background picture (when it names an existing
// file), with pictures on the pictures in `neededPictures`, the default topic
// picture and every entry's own picture (the last replaced on every run), and
// with graphical links the three buttons of the `Picture` set. Files already
// in the folder are kept, except entry pictures. Nothing at all happens when
// the Images folder is missing or empty. A files folder path that is a
// symbolic link is removed as a link and a real folder created. Copying never
// asks; a files folder that cannot be created and a picture that cannot be
// copied are recorded in `problems` with the system's reason.
void CopyPictures(const Settings& settings, const Project& project,
                  const std::string& programFolder, std::string_view filesFolder,
                  const std::vector<std::string>& neededPictures, WriteProblems& problems);

}  // namespace veltrix
