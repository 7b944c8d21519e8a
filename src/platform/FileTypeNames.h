#pragma once

#include <string>
#include <string_view>

// Names for a file's type by its extension, where the system has none to
// offer: the type name a file list shows and a freedesktop icon name.
namespace veltrix {

// "HTML document" for "page.htm"; for an unknown extension the extension
// in capitals and " File" ("XYZ File"), for none "File".
std::string FileTypeName(std::string_view path);

// "text-html" for "page.htm"; "text-x-generic" for an unknown extension.
std::string FileIconName(std::string_view path);

}  // namespace veltrix
