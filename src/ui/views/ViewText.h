#pragma once

#include <QString>
#include <string>
#include <string_view>

// The crossing between the core's bytes and what the views show: UTF-8 when
// the bytes are valid UTF-8, Windows-1252 otherwise (see project/DisplayText.h).
namespace veltrix::views {

QString ToDisplay(std::string_view bytes);

// The bytes to store for `typed`, left by the person in a field that showed
// ToDisplay(original): the original bytes when nothing was changed.
std::string FromDisplay(std::string_view original, const QString& typed);

}  // namespace veltrix::views
