#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// The closed folders of a large modern index page, kept as data the page's
// script turns into tree items when a folder first opens (or the filter,
// expand all, printing or the current page needs them). The data is a JSON
// object in an inert script element, so the browser only reads it at load:
//
//   {"img":1,"to":"FILES","s":[STYLE,...],"g":[0,GROUP1,GROUP2,...]}
//
// "img" 1 when items carry a picture (<i>), "to" the links' target frame or
// "", "s" the distinct style attributes of pictures other than the default,
// "g"[k] the items of group "g" + k: [BASE, ITEM, ...] where BASE is a
// directory address that entries' addresses are written relative to.
//   entry  [TITLE, ADDRESS] or [TITLE, ADDRESS, STYLE_INDEX]; ADDRESS is the
//          rest after BASE (a string) or, when it does not start with BASE,
//          the whole address in a one-element array
//   folder [NAME, GROUP_NUMBER] or [NAME, GROUP_NUMBER, STYLE_INDEX]
// Titles and names are markup as the in-place tree writes them, addresses
// as in its href attributes. Every text is JSON with "<" and every non-ASCII
// character escaped, so the element cannot end early and the page's bytes
// stay ASCII (which browsers read fastest); hence UTF-8 pages only.
class ModernTreeData {
 public:
  // Starts filling group `number`, nested in the group being filled (if any).
  void OpenGroup(std::int64_t number);
  void CloseGroup();
  // True while a group is being filled: items go here, not into the markup.
  bool Filling() const { return !open_.empty(); }

  // Items of the group being filled. `style` is the picture's style
  // attribute, empty for the default picture.
  // A folder with its own page (`address`, as in href attributes; folder
  // pages) is written [NAME, GROUP_NUMBER, STYLE_INDEX or -1, ADDRESS].
  void AddFolder(std::string_view nameMarkup, std::int64_t number, std::string_view style,
                 std::string_view address = {});
  void AddEntry(std::string_view titleMarkup, std::string_view address, std::string_view style);

  // The script element with its CR LF.
  std::string Script(bool pictures, std::string_view target) const;

 private:
  struct Group {
    std::string Base;
    bool HasBase = false;
    std::string Items;  // each item preceded by ","
  };
  void AppendStyleIndex(std::string& out, std::string_view style);

  std::vector<Group> groups_{1};  // by number; 0 is the tree, written in place
  std::vector<std::int64_t> open_;
  std::map<std::string, std::size_t, std::less<>> styleIndex_;
  std::vector<std::string> styles_;
};

// `text` (UTF-8) as a JSON string that is plain ASCII and holds no "<".
void AppendAsciiJsonString(std::string& out, std::string_view text);

}  // namespace veltrix
