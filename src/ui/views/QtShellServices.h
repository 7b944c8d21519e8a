#pragma once

#include <QIcon>
#include <QMimeDatabase>
#include <string>

#include "platform/ShellServices.h"

namespace veltrix::views {

// The shell as the desktop program sees it, through Qt: the default program
// from QDesktopServices, the trash from QFile::moveToTrash, type names and
// icon names from QMimeDatabase, pictures from the icon theme or, without
// one, QFileIconProvider.
class QtShellServices : public veltrix::ShellServices {
 public:
  bool OpenWithDefaultProgram(const std::string& path) override;
  bool RenameFile(const std::string& from, const std::string& to) override;
  bool MoveToTrash(const std::string& path) override;
  std::string TypeName(const std::string& path) override;
  std::string IconName(const std::string& path) override;

  // The small picture for a file of `path` whose icon name is `iconName`.
  static QIcon Icon(const std::string& iconName, const std::string& path);

 private:
  QMimeDatabase mimeTypes_;
};

}  // namespace veltrix::views
