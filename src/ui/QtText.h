#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "ui/views/ViewText.h"

// Texts cross to Qt through views::ToDisplay and FromDisplay (the same for
// every widget); file system paths cross here, as the system names them,
// never re-encoded.
namespace veltrix::ui {

using views::FromDisplay;
using views::ToDisplay;

inline QString PathToQString(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}
inline std::string PathFromQString(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace veltrix::ui
