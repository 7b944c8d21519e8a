/*
 * Writes the closed folders of a large page as one JSON script element. OpenGroup and CloseGroup
 * keep a stack of group numbers. AddFolder and AddEntry append items to the group on top of that
 * stack and do nothing when it is empty, so a group must be opened before its items are added.
 * Style texts are shared across all groups through one index table. Script then joins that table
 * and every group after group 0, escaping each string with AppendAsciiJsonString.
 */
#include "generate/ModernTreeData.h"

namespace veltrix {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, std::uint32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// The code point of the UTF-8 sequence at `text[at]` and its length; an
// invalid sequence gives U+FFFD for its first byte.
std::pair<std::uint32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
  // Length 1 lets the caller resume at the next byte, so one bad byte costs one U+FFFD. For
  // example, C3 A9 gives 0xE9 with length 2.
  constexpr std::pair<std::uint32_t, std::size_t> kInvalid{0xFFFD, 1};
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t point = 0;
  std::uint32_t least = 0;
  // Continuation bytes and leads that could only begin overlong or out-of-range forms fall to the
  // invalid case.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, least = 0x10000;
  } else {
    return kInvalid;
  }
  // A sequence cut off by the end of the text is invalid.
  if (at + length > text.size()) return kInvalid;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    point = (point << 6) | (next & 0x3F);
  }
  // The `least` check rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
  // Surrogate code points are rejected as well.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kInvalid;
  return {point, length};
}

// The directory part of an address, with its final "/"; empty when none.
std::string_view DirectoryOf(std::string_view address) {
  const std::size_t slash = address.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : address.substr(0, slash + 1);
}

}  // namespace

void AppendAsciiJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) {
      const auto [point, length] = DecodeUtf8(text, at);
      if (point >= 0x10000) {
        AppendUnit(out, 0xD800 + ((point - 0x10000) >> 10));
        AppendUnit(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
      } else {
        AppendUnit(out, point);
      }
      at += length;
      continue;
    }
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == '<' || byte == 0x7F) {
      AppendUnit(out, byte);
    } else {
      out += static_cast<char>(byte);
    }
    ++at;
  }
  out += '"';
}

void ModernTreeData::OpenGroup(std::int64_t number) {
  // groups_ grows to hold the number, so groups may open in any order. Numbers never filled stay
  // empty, and Script writes them as [""].
  if (static_cast<std::size_t>(number) >= groups_.size()) {
    groups_.resize(static_cast<std::size_t>(number) + 1);
  }
  open_.push_back(number);
}

void ModernTreeData::CloseGroup() {
  // A close with no open group is ignored.
  if (!open_.empty()) open_.pop_back();
}

void ModernTreeData::AppendStyleIndex(std::string& out, std::string_view style) {
  if (style.empty()) return;
  auto found = styleIndex_.find(style);
  if (found == styleIndex_.end()) {
    // New styles get the next index in first-seen order, so "a", "b", "a" write 0, 1, 0.
    found = styleIndex_.emplace(std::string(style), styles_.size()).first;
    styles_.emplace_back(style);
  }
  out += ',';
  out += std::to_string(found->second);
}

void ModernTreeData::AddFolder(std::string_view nameMarkup, std::int64_t number,
                               std::string_view style, std::string_view address) {
  if (open_.empty()) return;
  std::string& items = groups_[static_cast<std::size_t>(open_.back())].Items;
  items += ",\r\n[";
  AppendAsciiJsonString(items, nameMarkup);
  items += ',';
  items += std::to_string(number);
  // -1 holds the style's place so the address stays the fourth element.
  if (!address.empty() && style.empty()) items += ",-1";
  AppendStyleIndex(items, style);
  if (!address.empty()) {
    items += ',';
    AppendAsciiJsonString(items, address);
  }
  items += ']';
}

void ModernTreeData::AddEntry(std::string_view titleMarkup, std::string_view address,
                              std::string_view style) {
  if (open_.empty()) return;
  Group& group = groups_[static_cast<std::size_t>(open_.back())];
  // The base is the directory of the group's first entry only; folders do not set it.
  if (!group.HasBase) {
    group.Base = DirectoryOf(address);
    group.HasBase = true;
  }
  std::string& items = group.Items;
  items += ",\r\n[";
  AppendAsciiJsonString(items, titleMarkup);
  items += ',';
  // With base "docs/a/", the address "docs/a/x.htm" is written "x.htm" and "other/y.htm" is
  // written ["other/y.htm"]. An empty base matches every address.
  if (address.substr(0, group.Base.size()) == group.Base) {
    AppendAsciiJsonString(items, address.substr(group.Base.size()));
  } else {
    items += '[';
    AppendAsciiJsonString(items, address);
    items += ']';
  }
  AppendStyleIndex(items, style);
  items += ']';
}

std::string ModernTreeData::Script(bool pictures, std::string_view target) const {
  // This is only an estimate for reserve; escaping can make the text longer, which costs just a
  // reallocation.
  std::size_t size = 256;
  for (const Group& group : groups_) size += group.Items.size() + group.Base.size() + 8;
  std::string script;
  script.reserve(size);
  script += "<script type=\"application/json\" id=\"tocdata\">{\"img\":";
  script += pictures ? '1' : '0';
  script += ",\"to\":";
  AppendAsciiJsonString(script, target);
  script += ",\"s\":[";
  for (std::size_t i = 0; i < styles_.size(); ++i) {
    if (i > 0) script += ',';
    AppendAsciiJsonString(script, styles_[i]);
  }
  // Group 0, the tree written in place, is the placeholder 0, so index k of "g" is group k.
  script += "],\r\n\"g\":[0";
  for (std::size_t k = 1; k < groups_.size(); ++k) {
    script += ",\r\n[";
    AppendAsciiJsonString(script, groups_[k].Base);
    // Items already begin with ",", so they follow the base directly.
    script += groups_[k].Items;
    script += ']';
  }
  script += "]}</script>\r\n";
  return script;
}

}  // namespace veltrix
