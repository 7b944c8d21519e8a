#pragma once

#include <QString>
#include <string>
#include <string_view>

// Core texts are bytes. The views show them as UTF-8 when they are valid
// UTF-8 and as Windows-1252 otherwise, and hand typed text back as UTF-8.
namespace veltrix::views {

QString ToDisplay(std::string_view bytes);
std::string FromDisplay(const QString& text);

}  // namespace veltrix::views
