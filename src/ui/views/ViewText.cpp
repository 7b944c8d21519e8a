/*
 * Thin Qt wrappers over the core's DisplayText and StoredText, crossing through UTF-8 std::string
 * both ways.
 */
#include "ui/views/ViewText.h"

#include "project/DisplayText.h"

namespace veltrix::views {

QString ToDisplay(std::string_view bytes) { return QString::fromStdString(DisplayText(bytes)); }

std::string FromDisplay(std::string_view original, const QString& typed) {
  return StoredText(original, typed.toStdString());
}

}  // namespace veltrix::views
