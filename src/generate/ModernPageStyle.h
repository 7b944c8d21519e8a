#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace veltrix {

// url('...') of picture `picture` in the files folder `imagePrefix`, quoted
// so blanks and brackets in the folder's name stay part of it.
std::string ModernPictureUrl(std::string_view imagePrefix, std::int64_t picture);

// The modern index page's <style> block with its CR LF: layout for phones and
// wide frames, the appearance settings' colours, fonts and pictures, dark
// colours when the person kept the default white background, and a print
// style that shows every folder open. Colour and font texts lose the
// characters that could end a rule or the block.
std::string ModernPageStyle(const Settings& settings, std::string_view imagePrefix);

}  // namespace veltrix
