/*
 * Assembles the modern index page while the entries are walked. OpenFolder, AddEntry and
 * CloseFolder append tree items to body_, or hand them to data_ while it is filling a lazy group.
 * Finish then wraps body_ with the head, controls, list and scripts. Each title is escaped into
 * scratch_ and then converted to the page charset, and picture numbers named beyond the entries'
 * own gather in neededPictures_. BuildModernFramesetPage writes the matching frameset page on its
 * own.
 */
#include "generate/ModernIndexPage.h"

#include "generate/FolderLinkScripts.h"
#include "generate/IndexPage.h"
#include "generate/ModernPageScript.h"
#include "generate/ModernPageStyle.h"
#include "project/DisplayText.h"

namespace veltrix {
namespace {

// Texts of the page's own controls. They are English in every language for
// now: the interface strings have no slots for them.
constexpr std::string_view kFilterLabel = "Filter";
constexpr std::string_view kExpandAll = "Expand all";
constexpr std::string_view kCollapseAll = "Collapse all";
constexpr std::string_view kPageFrameTitle = "Page";

constexpr char kHex[] = "0123456789ABCDEF";

// Upper-case hex, high nibble first: a double quote (0x22) gives "%22", and byte 0xE9 gives "%E9".
void AppendPercent(std::string& out, unsigned char byte) {
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// A link address for the page's href attributes: a double quote, which would
// end the attribute, is %22 (the same file); in a page that declares UTF-8, a
// path whose bytes are not UTF-8 keeps them as %XX, so the link reaches the
// file of exactly that name.
void AppendAddress(std::string& out, std::string_view relativePath, const PageCharset& charset) {
  // The UTF-8 check covers the whole address. If it fails anywhere, every byte from 0x80 up is
  // escaped; if it passes, all bytes are kept. Double quotes are escaped either way.
  const std::string address = LinkAddress(relativePath);
  const bool bytesAsPercent = charset.ConvertsToUtf8 && !IsValidUtf8(address);
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || (bytesAsPercent && byte >= 0x80)) {
      AppendPercent(out, byte);
    } else {
      out += c;
    }
  }
}

// A link address with any double quote as %22.
void AppendQuoteless(std::string& out, std::string_view address) {
  for (const char c : address) {
    if (c == '"') {
      AppendPercent(out, static_cast<unsigned char>(c));
    } else {
      out += c;
    }
  }
}

std::string LanguageOf(const ModernPageContext& context) {
  return context.LanguageTag.empty() ? std::string("en") : context.LanguageTag;
}

}  // namespace

ModernIndexPage::ModernIndexPage(const Settings& settings, ModernPageContext context)
    : settings_(settings), context_(std::move(context)), charset_(ModernPageCharset(settings)) {
  // The default folder pictures (closed, open) and the default topic picture are named from the
  // start. With ImageFolders 1 and ImageTopics 2 this adds "4", "3" and "11". 11 is ImageTopics +
  // 9, the picture + 1 that AddEntry would name for the default topic number ImageTopics + 8, for
  // which it writes no style.
  if (settings_.UseImage) {
    AddNeeded(2 * settings_.ImageFolders + 2);
    AddNeeded(2 * settings_.ImageFolders + 1);
    AddNeeded(settings_.ImageTopics + 9);
  }
}

void ModernIndexPage::AddNeeded(std::int64_t picture) {
  const std::string text = std::to_string(picture);
  for (const std::string& known : neededPictures_) {
    if (known == text) return;
  }
  neededPictures_.push_back(text);
}

void ModernIndexPage::AppendText(std::string_view bytes) { AppendPageText(body_, bytes, charset_); }

// Returns a member that the next call overwrites, so the caller uses it before converting another
// title.
const std::string& ModernIndexPage::ConvertedTitle() {
  converted_.clear();
  AppendPageText(converted_, scratch_, charset_);
  return converted_;
}

// Decided only before the first item is written, so the mode never changes on a half-built page.
// Lazy needs click-to-open, a UTF-8 page and more than LazyEntryCount entries: 1001 entries
// qualify, 1000 do not.
void ModernIndexPage::ExpectEntries(std::size_t entryCount) {
  // The data is UTF-8 only (ModernTreeData); other charsets write in place.
  if (!hadItem_) {
    lazy_ = settings_.UseDropList && charset_.ConvertsToUtf8 && entryCount > LazyEntryCount;
  }
}

// The list item and the tree item's opening attributes, a link (<a>) or not
// (<span>); the first tree item is the tree's one tab stop.
void ModernIndexPage::OpenItem(bool link) {
  body_ +=
      link ? "<li role=\"none\"><a role=\"treeitem\"" : "<li role=\"none\"><span role=\"treeitem\"";
  body_ += hadItem_ ? " tabindex=\"-1\"" : " tabindex=\"0\"";
  hadItem_ = true;
}

void ModernIndexPage::OpenFolder(std::string_view name, std::int64_t ownSet,
                                 std::string_view link) {
  // Numbers start at 1 and follow walk order. They become the group ids "g1", "g2", ... that
  // aria-owns, the data and the script refer to.
  const std::int64_t number = ++folderCount_;
  std::string style;
  // Only a folder whose own set differs from the default gets --c and --o, pointing at pictures
  // 2*ownSet+1 and 2*ownSet+2; ownSet 0, for example, uses 1 and 2. An ownSet of -1 leaves style
  // empty.
  if (settings_.UseImage && ownSet >= 0 && ownSet != settings_.ImageFolders) {
    style = "--c:" + ModernPictureUrl(context_.ImagePrefix, 2 * ownSet + 1) +
            ";--o:" + ModernPictureUrl(context_.ImagePrefix, 2 * ownSet + 2);
    AddNeeded(2 * ownSet + 2);
    AddNeeded(2 * ownSet + 1);
  }
  std::string address;
  if (!link.empty()) AppendAddress(address, link, charset_);
  scratch_.clear();
  AppendTitleText(scratch_, name);
  if (data_.Filling()) {
    data_.AddFolder(ConvertedTitle(), number, style, address);
  } else {
    const std::string group = "g" + std::to_string(number);
    // A folder with its own page is a link: its picture or twisty (an <i>
    // of its own even without pictures) opens it, its caption follows it.
    const bool linked = !address.empty();
    OpenItem(linked);
    body_ += settings_.UseDropList ? " aria-expanded=\"false\"" : " aria-expanded=\"true\"";
    body_ += " aria-owns=\"" + group + "\"";
    if (linked) {
      body_ += " href=\"" + address;
      body_ += context_.Output == OutputKind::Frameset ? "\" target=\"FILES\"" : "\"";
    }
    body_ += ">";
    if (settings_.UseImage || linked) {
      body_ += style.empty() ? "<i></i>" : "<i style=\"" + style + "\"></i>";
    }
    AppendText(scratch_);
    // A lazily filled group stays empty until opened.
    body_ += linked ? "</a>" : "</span>";
    // A lazy group is closed at once together with its list item, so CloseFolder writes nothing
    // for it. Otherwise the group stays open until CloseFolder adds "</ul></li>".
    body_ += "\r\n<ul role=\"group\" id=\"" + group + (lazy_ ? "\"></ul></li>\r\n" : "\">\r\n");
  }
  ++openFolders_;
  if (lazy_) data_.OpenGroup(number);
}

void ModernIndexPage::CloseFolder() {
  // Without an open folder this does nothing, so extra calls cannot underflow the count or close
  // the tree's own list.
  if (openFolders_ == 0) return;
  --openFolders_;
  if (lazy_) {
    data_.CloseGroup();
  } else {
    body_ += "</ul></li>\r\n";
  }
}

void ModernIndexPage::AddEntry(std::string_view title, bool fromFileName,
                               std::string_view relativePath, std::int64_t picture) {
  std::string address;
  AppendAddress(address, relativePath, charset_);
  std::string style;
  // The picture named is picture + 1. The number ImageTopics + 8 gets no style and so writes a
  // bare <i>.
  if (settings_.UseImage && picture != settings_.ImageTopics + 8) {
    style = "background-image:" + ModernPictureUrl(context_.ImagePrefix, picture + 1);
  }
  scratch_.clear();
  if (fromFileName) {
    AppendTitleText(scratch_, title);
  } else {
    AppendTitleMarkup(scratch_, title);
  }
  if (data_.Filling()) {
    data_.AddEntry(ConvertedTitle(), address, style);
    return;
  }
  OpenItem(true);
  body_ += " href=\"" + address;
  body_ += context_.Output == OutputKind::Frameset ? "\" target=\"FILES\">" : "\">";
  if (settings_.UseImage) body_ += style.empty() ? "<i></i>" : "<i style=\"" + style + "\"></i>";
  AppendText(scratch_);
  body_ += "</a></li>\r\n";
}

std::string ModernIndexPage::Finish() {
  while (openFolders_ > 0) CloseFolder();
  std::string caption;
  AppendPageText(caption, context_.RootCaption, charset_);

  std::string page;
  page.reserve(body_.size() + 16384);
  page += "<!DOCTYPE html>\r\n<html lang=\"" + LanguageOf(context_) + "\">\r\n<head>\r\n";
  page += "<meta charset=\"" + charset_.Name + "\">\r\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n";
  page += "<meta name=\"generator\" content=\"Veltrix\">\r\n";
  page += "<title>" + caption + "</title>\r\n";
  page += ModernPageHeadScript();
  page += ModernPageStyle(settings_, context_.ImagePrefix);
  // Added only with folder pages on and pictures off, the case in which OpenFolder still writes an
  // <i> for each linked folder.
  if (settings_.FolderPages && !settings_.UseImage) page += FolderLinkModernStyle();
  page += "</head>\r\n<body>\r\n<nav aria-label=\"";
  // The caption is converted but not escaped in the title and h1. Only the aria-label copies get
  // their double quotes escaped, because there the caption sits inside an attribute.
  AppendEscapedTitle(page, caption);
  page += "\">\r\n<h1>" + caption + "</h1>\r\n";
  // Stays hidden until the tree script, having found what it needs, clears hidden on .bar.
  page += "<div class=\"bar\" hidden>";
  page += "<input type=\"search\" id=\"q\" aria-label=\"" + std::string(kFilterLabel) +
          "\" placeholder=\"" + std::string(kFilterLabel) +
          "\" autocomplete=\"off\" spellcheck=\"false\" aria-controls=\"toc\">";
  page += "<button type=\"button\" id=\"ex\">" + std::string(kExpandAll) + "</button>";
  page += "<button type=\"button\" id=\"co\">" + std::string(kCollapseAll) + "</button>";
  page += "</div>\r\n<p id=\"count\" class=\"vh\" role=\"status\"></p>\r\n";
  page += "<ul id=\"toc\" role=\"tree\" aria-label=\"";
  AppendEscapedTitle(page, caption);
  page += "\">\r\n";
  page += body_;
  page += "</ul>\r\n</nav>\r\n";
  // The data script goes in only for lazy pages. It is told whether pictures are on and which
  // frame links target, an empty name outside a frameset.
  if (lazy_) {
    page +=
        data_.Script(settings_.UseImage, context_.Output == OutputKind::Frameset ? "FILES" : "");
  }
  page += settings_.FolderPages ? ModernFolderLinkPageScript() : ModernPageScript();
  page += "</body>\r\n</html>\r\n";
  body_.clear();
  body_.shrink_to_fit();
  return page;
}

std::string BuildModernFramesetPage(const Settings& settings, const OutputNames& names,
                                    const ModernPageContext& context,
                                    std::string_view firstEntryLink) {
  const PageCharset charset = ModernPageCharset(settings);
  std::string caption;
  AppendPageText(caption, context.RootCaption, charset);
  std::string page;
  page += "<!DOCTYPE html>\r\n<html lang=\"" + LanguageOf(context) + "\">\r\n<head>\r\n";
  page += "<meta charset=\"" + charset.Name + "\">\r\n";
  page += "<meta name=\"generator\" content=\"Veltrix\">\r\n";
  page += "<title>" + caption + "</title>\r\n</head>\r\n";
  // FrameWidthText goes in verbatim as a percentage: "30" gives cols="30%,*".
  page += "<frameset cols=\"" + settings.FrameWidthText + "%,*\">\r\n";
  page += "<frame name=\"INDEX\" title=\"";
  AppendEscapedTitle(page, caption);
  page += "\" src=\"";
  // The index frame gets the first entry's address as its fragment, so the tree script's hash
  // handling marks that page. firstEntryLink is used as an address already, with only its double
  // quotes encoded.
  AppendLinkAddress(page, names.IndexPage);
  page += "#";
  AppendQuoteless(page, firstEntryLink);
  page += "\">\r\n<frame name=\"FILES\" title=\"" + std::string(kPageFrameTitle) + "\" src=\"";
  AppendQuoteless(page, firstEntryLink);
  page += "\">\r\n</frameset>\r\n</html>\r\n";
  return page;
}

}  // namespace veltrix
