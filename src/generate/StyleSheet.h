#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "project/Project.h"
#include "settings/Settings.h"

namespace veltrix {

// A folder with a picture set of its own on a click-to-open page with
// pictures: its picture span's identifier ("img" + k) and its closed picture.
struct FolderPictureRule {
  std::string Id;
  std::int64_t ClosedPicture = 0;
};
using FolderPictureRules = std::vector<FolderPictureRule>;

// The file name of a background picture path (after its last "/" or "\").
std::string_view BackgroundFileName(std::string_view bgImage);

// The index page's style block: "<STYLE TYPE="text/css">", the rules chosen
// by the appearance settings, "</STYLE>", every line ending in CR LF. With
// pictures on it records the folder pictures the rules name in
// `neededPictures` (open and closed with click-to-open, the open one without).
// Colour and font texts go in as they are. `imagePrefix` is the files
// folder's address seen from the page (OutputNames::ImagePrefix): the
// pictures and the background picture are found there.
std::string BuildStyleBlock(const Settings& settings, std::string_view imagePrefix,
                            std::vector<std::string>& neededPictures);

// Inserts the two rules of each folder picture rule, in order, in front of
// the first "UL#toc LI > SPAN.item" of `page` (the topic picture rule); nothing
// happens when that text is absent or `rules` is empty.
void InsertFolderPictureRules(std::string& page, const FolderPictureRules& rules,
                              std::string_view imagePrefix);

}  // namespace veltrix
