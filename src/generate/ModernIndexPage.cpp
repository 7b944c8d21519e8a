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

// A link address for a page that declares UTF-8: a path whose bytes are not
// UTF-8 keeps them as %XX, so the link reaches the file of exactly that name.
void AppendAddress(std::string& out, std::string_view relativePath, const PageCharset& charset) {
  const std::string address = LinkAddress(relativePath);
  if (!charset.ConvertsToUtf8 || IsValidUtf8(address)) {
    out += address;
    return;
  }
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
}

// `text` as a double-quoted script string that cannot end the script
// element or start a comment in it ("<" is written \x3c).
void AppendJsString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<') {
      out += "\\x3c";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

std::string LanguageOf(const ModernPageContext& context) {
  return context.LanguageTag.empty() ? std::string("en") : context.LanguageTag;
}

}  // namespace

ModernIndexPage::ModernIndexPage(const Settings& settings, ModernPageContext context)
    : settings_(settings), context_(std::move(context)), charset_(ModernPageCharset(settings)) {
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

void ModernIndexPage::AppendText(std::string_view bytes) { AppendPageText(Out(), bytes, charset_); }

std::string& ModernIndexPage::Out() {
  return openFolders_.empty() || openFolders_.back() < 0
             ? body_
             : groups_[static_cast<std::size_t>(openFolders_.back())].Html;
}

void ModernIndexPage::ExpectEntries(std::size_t entryCount) {
  if (!hadItem_) lazy_ = settings_.UseDropList && entryCount > LazyEntryCount;
}

// The list item and the tree item's opening attributes; the first tree item
// is the tree's one tab stop.
void ModernIndexPage::OpenItem(bool folder) {
  OpenItemWith(folder ? "<li role=\"none\"><span role=\"treeitem\""
                      : "<li role=\"none\"><a role=\"treeitem\"");
}

void ModernIndexPage::OpenItemWith(std::string_view opener) {
  Out() += opener;
  Out() += hadItem_ ? " tabindex=\"-1\"" : " tabindex=\"0\"";
  hadItem_ = true;
}

void ModernIndexPage::OpenFolder(std::string_view name, std::int64_t ownSet,
                                 std::string_view link) {
  const std::string group = "g" + std::to_string(++folderCount_);
  const bool linked = !link.empty();
  OpenItemWith(linked ? "<li role=\"none\"><a role=\"treeitem\""
                      : "<li role=\"none\"><span role=\"treeitem\"");
  Out() += settings_.UseDropList ? " aria-expanded=\"false\"" : " aria-expanded=\"true\"";
  Out() += " aria-owns=\"" + group + "\"";
  if (linked) {
    Out() += " href=\"";
    AppendAddress(Out(), link, charset_);
    Out() += context_.Output == OutputKind::Frameset ? "\" target=\"FILES\"" : "\"";
  }
  Out() += ">";
  if (linked && !settings_.UseImage) {
    Out() += "<i></i>";  // the twisty, apart from the caption
  } else if (settings_.UseImage) {
    if (ownSet >= 0 && ownSet != settings_.ImageFolders) {
      Out() += "<i style=\"--c:" + ModernPictureUrl(context_.ImagePrefix, 2 * ownSet + 1) +
               ";--o:" + ModernPictureUrl(context_.ImagePrefix, 2 * ownSet + 2) + "\"></i>";
      AddNeeded(2 * ownSet + 2);
      AddNeeded(2 * ownSet + 1);
    } else {
      Out() += "<i></i>";
    }
  }
  scratch_.clear();
  AppendTitleText(scratch_, name);
  AppendText(scratch_);
  const std::string_view itemEnd = linked ? "</a>" : "</span>";
  if (lazy_) {
    // The group stays empty until opened; its items wait in the script's data.
    Out() += itemEnd;
    Out() += "\r\n<ul role=\"group\" id=\"" + group + "\"></ul></li>\r\n";
    const std::int64_t parent = openFolders_.empty() ? -1 : openFolders_.back();
    groups_.push_back(
        {parent < 0 ? 0 : groups_[static_cast<std::size_t>(parent)].Number, folderCount_, {}});
    openFolders_.push_back(static_cast<std::int64_t>(groups_.size() - 1));
  } else {
    Out() += itemEnd;
    Out() += "\r\n<ul role=\"group\" id=\"" + group + "\">\r\n";
    openFolders_.push_back(-1);
  }
}

void ModernIndexPage::CloseFolder() {
  if (openFolders_.empty()) return;
  const bool wasLazy = openFolders_.back() >= 0;
  openFolders_.pop_back();
  if (!wasLazy) Out() += "</ul></li>\r\n";
}

void ModernIndexPage::AddEntry(std::string_view title, bool fromFileName,
                               std::string_view relativePath, std::int64_t picture) {
  OpenItem(false);
  Out() += " href=\"";
  AppendAddress(Out(), relativePath, charset_);
  Out() += context_.Output == OutputKind::Frameset ? "\" target=\"FILES\">" : "\">";
  if (settings_.UseImage) {
    if (picture == settings_.ImageTopics + 8) {
      Out() += "<i></i>";
    } else {
      Out() +=
          "<i style=\"background-image:" + ModernPictureUrl(context_.ImagePrefix, picture + 1) +
          "\"></i>";
    }
  }
  scratch_.clear();
  if (fromFileName) {
    AppendTitleText(scratch_, title);
  } else {
    AppendTitleMarkup(scratch_, title);
  }
  AppendText(scratch_);
  Out() += "</a></li>\r\n";
}

std::string ModernIndexPage::Finish() {
  while (!openFolders_.empty()) CloseFolder();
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
  if (settings_.FolderPages && !settings_.UseImage) page += FolderLinkModernStyle();
  page += "</head>\r\n<body>\r\n<nav aria-label=\"";
  AppendEscapedTitle(page, caption);
  page += "\">\r\n<h1>" + caption + "</h1>\r\n";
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
  if (lazy_) AppendLazyGroups(page);
  page += settings_.FolderPages ? FolderLinkModernScript() : ModernPageScript();
  page += "</body>\r\n</html>\r\n";
  body_.clear();
  body_.shrink_to_fit();
  groups_.clear();
  return page;
}

// "<script>var VB=[...],VP=[...]</script>": VB[k] the items of group "g" + k
// as HTML, VP[k] the number of the group holding folder k (0: the tree).
void ModernIndexPage::AppendLazyGroups(std::string& page) const {
  std::vector<const LazyGroup*> byNumber(static_cast<std::size_t>(folderCount_) + 1, nullptr);
  for (const LazyGroup& group : groups_) byNumber[static_cast<std::size_t>(group.Number)] = &group;
  page += "<script>var VB=[\"\"";
  for (std::size_t k = 1; k < byNumber.size(); ++k) {
    page += ",\r\n";
    AppendJsString(page, byNumber[k] != nullptr ? byNumber[k]->Html : std::string());
  }
  page += "],\r\nVP=[0";
  for (std::size_t k = 1; k < byNumber.size(); ++k) {
    page += ',';
    page += std::to_string(byNumber[k] != nullptr ? byNumber[k]->Parent : 0);
  }
  page += "]</script>\r\n";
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
  page += "<frameset cols=\"" + settings.FrameWidthText + "%,*\">\r\n";
  page += "<frame name=\"INDEX\" title=\"";
  AppendEscapedTitle(page, caption);
  page += "\" src=\"";
  AppendLinkAddress(page, names.IndexPage);
  page += "#";
  page += firstEntryLink;
  page += "\">\r\n<frame name=\"FILES\" title=\"" + std::string(kPageFrameTitle) + "\" src=\"";
  page += firstEntryLink;
  page += "\">\r\n</frameset>\r\n</html>\r\n";
  return page;
}

}  // namespace veltrix
