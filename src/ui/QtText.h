#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

// The two crossings between the core's bytes and Qt's text.
namespace veltrix::ui {

// Interface strings, titles and captions: the core's bytes as a person reads
// them (UTF-8 when valid, else Windows-1252).
QString ToQString(std::string_view bytes);

// What a person typed, as the core's bytes (UTF-8).
std::string FromQString(const QString& text);

// File system paths cross as the system names them, never re-encoded.
inline QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}
inline std::string PathFromQString(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace veltrix::ui
