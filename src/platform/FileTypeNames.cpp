/*
 * Derives a display type name and an icon name from a path's extension, using a fixed table of
 * common web, media and office types. Both public functions lower-case the text after the file
 * name's last dot and look it up; an unknown extension gets the generic text icon and a name built
 * from the extension itself.
 */
#include "platform/FileTypeNames.h"

#include <array>

#include "platform/Files.h"

namespace veltrix {
namespace {

struct KnownType {
  std::string_view extension;  // lower case, without the dot
  std::string_view typeName;
  std::string_view iconName;
};

constexpr std::array<KnownType, 30> kKnownTypes = {{
    {"htm", "HTML document", "text-html"},
    {"html", "HTML document", "text-html"},
    {"shtml", "HTML document", "text-html"},
    {"php3", "PHP script", "text-html"},
    {"phtml", "PHP script", "text-html"},
    {"css", "CSS stylesheet", "text-css"},
    {"js", "JavaScript program", "text-x-script"},
    {"gif", "GIF image", "image-x-generic"},
    {"jpg", "JPEG image", "image-x-generic"},
    {"jpeg", "JPEG image", "image-x-generic"},
    {"png", "PNG image", "image-x-generic"},
    {"bmp", "Windows BMP image", "image-x-generic"},
    {"mp3", "MP3 audio", "audio-x-generic"},
    {"mid", "MIDI audio", "audio-x-generic"},
    {"midi", "MIDI audio", "audio-x-generic"},
    {"ogg", "Ogg audio", "audio-x-generic"},
    {"wma", "Windows Media audio", "audio-x-generic"},
    {"avi", "AVI video", "video-x-generic"},
    {"mov", "QuickTime video", "video-x-generic"},
    {"mpg", "MPEG video", "video-x-generic"},
    {"mpeg", "MPEG video", "video-x-generic"},
    {"wmv", "Windows Media video", "video-x-generic"},
    {"txt", "plain text document", "text-x-generic"},
    {"rtf", "RTF document", "x-office-document"},
    {"doc", "Word document", "x-office-document"},
    {"xls", "Excel spreadsheet", "x-office-spreadsheet"},
    {"ppt", "PowerPoint presentation", "x-office-presentation"},
    {"pdf", "PDF document", "application-pdf"},
    {"zip", "Zip archive", "package-x-generic"},
    {"exe", "Windows executable", "application-x-executable"},
}};

// The extension of the file name in `path`, lower-cased, without the dot.
std::string LowerExtension(std::string_view path) {
  const char separators[] = {'/', NativeSeparator(), '\0'};
  // Listing '/' beside the native separator lets a name be found after either; on POSIX both are
  // '/'.
  const std::size_t nameStart = path.find_last_of(separators) + 1;  // npos + 1 == 0
  const std::size_t dot = path.rfind('.');
  // A dot in a folder name, as in "docs.v2/readme", lies before nameStart and gives no extension.
  if (dot == std::string_view::npos || dot < nameStart) return {};
  std::string extension(path.substr(dot + 1));
  for (char& c : extension) {
    // ASCII only: other bytes, UTF-8 included, pass unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

const KnownType* Lookup(std::string_view path) {
  const std::string extension = LowerExtension(path);
  for (const KnownType& type : kKnownTypes) {
    // No row has an empty extension, so a name without one yields nullptr.
    if (type.extension == extension) return &type;
  }
  return nullptr;
}

}  // namespace

std::string FileTypeName(std::string_view path) {
  if (const KnownType* type = Lookup(path)) return std::string(type->typeName);
  std::string extension = LowerExtension(path);
  // Reached for "README" and for "page.", whose extension is empty.
  if (extension.empty()) return "File";
  for (char& c : extension) {
    // "notes.Xyz" thus gives "XYZ File".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension + " File";
}

std::string FileIconName(std::string_view path) {
  if (const KnownType* type = Lookup(path)) return std::string(type->iconName);
  return "text-x-generic";
}

}  // namespace veltrix
