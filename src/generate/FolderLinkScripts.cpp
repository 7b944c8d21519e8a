/*
 * Builds the classic index page's click-to-open script by applying text replacements to
 * IndexScriptBlock, and also supplies a fixed style block for the modern page. Classic computes
 * the changed script once and keeps it, so FolderLinkIndexScript and FolderLinkScriptsApply both
 * read that one result.
 */
#include "generate/FolderLinkScripts.h"

#include <string>

#include "generate/IndexScript.h"

namespace veltrix {
namespace {

struct ScriptChange {
  std::string_view Find;
  std::string_view Replace;
};

// The one change adds a test that the caption's first link has href "#". Find must match the base
// script byte for byte, CR LF included.
constexpr ScriptChange kClassicChanges[] = {
    {"      curChilds=LItems[o].getElementsByTagName(\"A\")\r\n      if (curChilds.length>0)\r\n",
     "      curChilds=LItems[o].getElementsByTagName(\"A\")\r\n"
     "      if (curChilds.length>0 && curChilds[0].getAttribute(\"href\")==\"#\")\r\n"},
};

struct Changed {
  std::string Text;
  bool AllFound = true;
};

template <std::size_t N>
Changed Change(std::string_view script, const ScriptChange (&changes)[N]) {
  Changed result{std::string(script)};
  for (const ScriptChange& change : changes) {
    // Only the first match is replaced. A missing Find leaves the text unchanged and clears
    // AllFound instead of failing.
    const std::size_t at = result.Text.find(change.Find);
    if (at == std::string::npos) {
      result.AllFound = false;
      continue;
    }
    result.Text.replace(at, change.Find.size(), change.Replace);
  }
  return result;
}

const Changed& Classic() {
  // A function-local static is built on the first call and lives for the whole program, so the
  // string_view handed out stays valid.
  static const Changed changed = Change(IndexScriptBlock(), kClassicChanges);
  return changed;
}

}  // namespace

std::string_view FolderLinkIndexScript() { return Classic().Text; }

std::string_view FolderLinkModernStyle() {
  return "<style>#toc a[aria-expanded]::before{content:none}"
         "#toc a[aria-expanded]>i{display:inline-block;width:1em;font-style:normal}"
         "#toc a[aria-expanded]>i::before{content:\"\\25B8\"}"
         "#toc a[aria-expanded=true]>i::before{content:\"\\25BE\"}</style>\r\n";
}

bool FolderLinkScriptsApply() { return Classic().AllFound; }

}  // namespace veltrix
