#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one crossing between the core's bytes and the text every widget shows
// (views and dialogs alike): UTF-8 when the bytes are valid UTF-8,
// Windows-1252 otherwise (see project/DisplayText.h). File system paths
// cross elsewhere (ui/QtText.h), as the system names them.
namespace veltrix::views {

QString ToDisplay(std::string_view bytes);

// The bytes to store for `typed`, left by the person in a field that showed
// ToDisplay(original): the original bytes when nothing was changed, else
// the typed text as UTF-8. A field that showed nothing passes "".
std::string FromDisplay(std::string_view original, const QString& typed);

}  // namespace veltrix::views
