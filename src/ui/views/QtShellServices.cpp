/*
 * Carries the core's shell requests to Qt. Each byte path is decoded with the system's file-name
 * encoding before any Qt call. Opening tells local files from web and mail addresses. Type and
 * icon names come from the MIME database. A picture comes from the icon theme, or from the file
 * icon provider when the theme has none.
 */
#include "ui/views/QtShellServices.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QUrl>

namespace veltrix::views {
namespace {

// Uses the system's file-name decoding, the inverse of QFile::encodeName, rather than UTF-8, so
// the resulting QString names the same file the core's bytes did.
QString NativeName(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

bool QtShellServices::OpenWithDefaultProgram(const std::string& path) {
  const QString name = NativeName(path);
  // A path that names a file is always a file, whatever characters it holds;
  // anything else must be an address of a scheme the desktop opens.
  if (QFileInfo(name).isAbsolute() || QFileInfo::exists(name)) {
    // An absolute path that does not exist is refused here rather than tried as an address, so
    // "/gone/a.htm" returns false.
    if (!QFileInfo::exists(name)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(name));
  }
  // StrictMode marks a malformed address invalid instead of repairing it. Only http, https and
  // mailto pass, so a scheme such as ftp returns false.
  const QUrl address(name, QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                             scheme != QLatin1String("mailto"))) {
    return false;
  }
  return QDesktopServices::openUrl(address);
}

bool QtShellServices::RenameFile(const std::string& from, const std::string& to) {
  // QFile::rename never replaces an existing file.
  return QFile::rename(NativeName(from), NativeName(to));
}

bool QtShellServices::MoveToTrash(const std::string& path) {
  return QFile::moveToTrash(NativeName(path));
}

std::string QtShellServices::TypeName(const std::string& path) {
  return mimeTypes_.mimeTypeForFile(NativeName(path)).comment().toStdString();
}

std::string QtShellServices::IconName(const std::string& path) {
  return mimeTypes_.mimeTypeForFile(NativeName(path)).iconName().toStdString();
}

QIcon QtShellServices::Icon(const std::string& iconName, const std::string& path) {
  // An empty or unknown icon name gives a null icon, which leads to the fallback below.
  const QIcon themed = QIcon::fromTheme(QString::fromStdString(iconName));
  if (!themed.isNull()) return themed;
  // Made once, on the first fallback, and shared by every later call.
  static const QFileIconProvider provider;
  return provider.icon(QFileInfo(NativeName(path)));
}

}  // namespace veltrix::views
