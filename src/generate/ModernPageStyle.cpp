/*
 * Builds the modern index page's style block as text. Each rule goes through Line, which ends it
 * with CR LF, and every settings text passes through CssValue before it enters a rule. Picture
 * paths go through QuotedUrl. Folder state is styled from the aria-expanded attribute and the "js"
 * class, so these rules must match the markup and classes the page's scripts set. Picture rules
 * come only with UseImage and dark colours only with the default background, and the print rules
 * come last so they win over earlier ones.
 */
#include "generate/ModernPageStyle.h"

#include "base/Text.h"
#include "generate/IndexPage.h"
#include "generate/StyleSheet.h"

namespace veltrix {
namespace {

// A settings text as a CSS value: nothing that could close the rule, the
// block or the element.
std::string CssValue(std::string_view text) {
  // Characters are dropped, not escaped: "red;}x" gives "redx". An empty text gives an empty
  // value, which leaves the property with nothing after its colon.
  std::string value;
  for (const char c : text) {
    if (c != '{' && c != '}' && c != ';' && c != '<' && c != '>' && c != '\\' && c != '\r' &&
        c != '\n') {
      value += c;
    }
  }
  return value;
}

// Parts are appended as they are, with no separator, so callers must pass CssValue output or fixed
// text.
void Line(std::string& css, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) css += part;
  css += "\r\n";
}

// url('...') of a file path relative to the page.
std::string QuotedUrl(std::string_view path) {
  std::string url = "url('";
  for (const char c : LinkAddress(path)) {
    // Only the apostrophe is replaced, since inside url('...') it alone could end the address
    // early.
    if (c == '\'') {
      url += "%27";
    } else {
      url += c;
    }
  }
  url += "')";
  return url;
}

}  // namespace

std::string ModernPictureUrl(std::string_view imagePrefix, std::int64_t picture) {
  return QuotedUrl(std::string(imagePrefix) + std::to_string(picture) + ".gif");
}

std::string ModernPageStyle(const Settings& s, std::string_view imagePrefix) {
  const std::string text = CssValue(s.TextColor);
  const std::string font = CssValue(s.FontNameText);
  // The background is kept as a shorthand value: the colour first, then the picture's url when one
  // is set.
  std::string background = CssValue(s.Background);
  if (!s.BgImage.empty()) {
    background +=
        " " + QuotedUrl(std::string(imagePrefix) + std::string(BackgroundFileName(s.BgImage)));
  }
  std::string css;
  // Reserved up front so the many small appends rarely reallocate.
  css.reserve(4096);
  Line(css, {"<style>"});
  Line(css, {":root{color-scheme:light}"});
  Line(css, {"*{box-sizing:border-box}"});
  Line(css, {"body{margin:0;padding:.5rem .75rem 2rem;background:", background, ";color:", text,
             ";font-family:", font, ";font-size:", CssValue(s.TextSizeText),
             "pt;line-height:1.45;overflow-wrap:anywhere}"});
  Line(css, {"h1{color:", text, ";font-size:", CssValue(s.HeadingFontSizeText),
             "pt;margin:.3em 0 .5em;line-height:1.2}"});
  Line(css, {".bar{display:flex;flex-wrap:wrap;gap:.35rem;margin:0 0 .5rem}"});
  Line(css, {".bar[hidden]{display:none}"});
  Line(css,
       {".bar input,.bar button{font:inherit;font-size:.95em;padding:.3em .55em;border:1px solid "
        "#767676;border-radius:4px;background:Field;color:FieldText}"});
  Line(css, {".bar input{flex:1 1 9em;min-width:0}"});
  Line(css, {".bar button{flex:0 0 auto;background:ButtonFace;color:ButtonText;cursor:pointer}"});
  Line(css, {".vh{position:absolute;width:1px;height:1px;margin:-1px;overflow:hidden;clip:rect(0 "
             "0 0 0);white-space:nowrap}"});
  Line(css, {"#toc,#toc ul{list-style:none;margin:0;padding:0}"});
  Line(css, {"#toc ul{padding-left:1.1em}"});
  Line(css, {"#toc li[hidden]{display:none}"});
  // Top-level branches out of view are not laid out, so thousands of open
  // entries (expand all, a broad filter) cost what the screen shows.
  Line(css, {"#toc>li{content-visibility:auto;contain-intrinsic-size:auto 1.5em}"});
  // Closed folders hide only under the "js" class. Without script, every folder stays open.
  Line(css, {".js #toc [aria-expanded=false]+ul{display:none}"});
  Line(css, {"#toc [role=treeitem]{display:block;padding:.12em .3em;border-radius:3px;color:", text,
             ";text-decoration:none;cursor:pointer}"});
  Line(css, {"#toc a[role=treeitem]{color:", CssValue(s.Inactive), "}"});
  Line(css, {"#toc a[role=treeitem]:visited{color:", CssValue(s.Visit), "}"});
  Line(css, {"#toc [role=treeitem]:hover{color:", CssValue(s.Active),
             ";text-decoration:", s.LinkUnder ? "underline" : "none", "}"});
  Line(css, {"#toc [role=treeitem]:focus{outline:2px solid #1a73e8;outline-offset:-2px}"});
  Line(css, {"#toc [aria-current=page]{background:#dbe7fb;font-weight:bold}"});
  // While the filter is on, the rows it found are marked; rows shown only as
  // the path to or the contents of a found folder are not (class "ctx").
  Line(css, {"#toc.filtered [role=treeitem]:not(.ctx){background:#fff3b0}"});
  Line(css, {"::highlight(hit){background:#ffd60a;color:#000}"});
  if (s.UseImage) {
    // Folder pictures come in closed and open pairs per set: with ImageFolders 3, closed folders
    // use 7.gif and open ones 8.gif. An item's own --c or --o custom property, where it sets one,
    // replaces these defaults.
    const std::int64_t set = s.ImageFolders;
    Line(css, {"#toc i{display:inline-block;width:16px;height:16px;margin-right:4px;"
               "vertical-align:-3px;background:center no-repeat}"});
    Line(css, {"#toc [aria-expanded]>i{background-image:var(--c,",
               ModernPictureUrl(imagePrefix, 2 * set + 1), ")}"});
    Line(css, {"#toc [aria-expanded=true]>i{background-image:var(--o,",
               ModernPictureUrl(imagePrefix, 2 * set + 2), ")}"});
    // Entry links use picture ImageTopics + 9, so set 0 gives 9.gif.
    Line(css,
         {"#toc a>i{background-image:", ModernPictureUrl(imagePrefix, s.ImageTopics + 9), "}"});
  } else {
    // Without pictures the twisty is a character drawn before the folder row, one character when
    // closed and another when open.
    Line(css, {"#toc [aria-expanded]::before{content:\"\\25B8\";display:inline-block;width:1em}"});
    Line(css, {"#toc [aria-expanded=true]::before{content:\"\\25BE\"}"});
  }
  // Dark colours only over the default white: a background the person chose
  // is kept in both schemes.
  if (EqualsNoCase(s.Background, Settings{}.Background) && s.BgImage.empty()) {
    // "light dark" also lets system colours such as Field and ButtonFace in the bar follow the
    // person's scheme.
    Line(css, {":root{color-scheme:light dark}"});
    Line(css, {"@media (prefers-color-scheme:dark){"});
    Line(css, {"body{background:#16181c;color:#e6e6e6}h1,#toc [role=treeitem]{color:#e6e6e6}"});
    Line(css, {"#toc a[role=treeitem]{color:#8ab4f8}#toc a[role=treeitem]:visited{color:#c9a7f5}"});
    Line(css, {"#toc [role=treeitem]:hover{color:#ffab91}"});
    Line(css, {"#toc [aria-current=page]{background:#243a5e}"
               "#toc.filtered [role=treeitem]:not(.ctx){background:#3d3514}"});
    // The final brace closes the @media block opened above.
    Line(css, {"#toc [role=treeitem]:focus{outline-color:#8ab4f8}}"});
  }
  // Printing shows every closed folder and turns content-visibility off so branches out of view
  // are laid out and printed. The bar and the count are left off the paper.
  Line(css, {"@media print{.bar,#count{display:none}.js #toc [aria-expanded=false]+ul{display:"
             "block}#toc>li,#toc ul{content-visibility:visible!important}body{background:#fff;"
             "color:#000}#toc "
             "[role=treeitem]{color:#000}}"});
  Line(css, {"</style>"});
  return css;
}

}  // namespace veltrix
