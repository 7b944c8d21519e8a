#pragma once

#include <string_view>

namespace veltrix {

// The index pages' scripts and rules with folder pages on (FolderPages): a
// folder whose caption is its page's link opens and closes by its picture or
// twisty, and its caption follows the link. Without folder pages the pages
// keep their own scripts unchanged. (The modern page's tree script has its
// own folder-link parts: ModernFolderLinkPageScript.)

// The classic page's click-to-open script: only a folder caption that links
// nowhere ("#") opens its folder.
std::string_view FolderLinkIndexScript();

// Style rules for a modern page without pictures: a linked folder's twisty
// is an element of its own, so a click can tell it from the caption.
std::string_view FolderLinkModernStyle();

// True when every change to the classic script found the text it replaces
// (the script it starts from has not moved on without it).
bool FolderLinkScriptsApply();

}  // namespace veltrix
