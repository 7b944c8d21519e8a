#pragma once

#include <string_view>

namespace veltrix {

// The modern index page's first script, in its head: marks the document as
// scripted (class "js") where the browser has what the tree's script needs,
// so closed folders are closed from the first paint; elsewhere every folder
// shows, as without script.
std::string_view ModernPageHeadScript();

// The tree's script, placed after the tree: tree keyboard use, folders by
// mouse, the filter box, expand and collapse all, and the current page from
// the address's "#" part or the frameset's content frame.
std::string_view ModernPageScript();

// The same with folder pages on: a folder with its own page is a link whose
// picture or twisty and Space open it, whose caption and Enter follow the
// link; it is found as the current page, in the data of a large page too.
std::string_view ModernFolderLinkPageScript();

}  // namespace veltrix
