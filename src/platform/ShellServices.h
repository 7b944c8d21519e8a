#pragma once

#include <string>

namespace veltrix {

// What the desktop shell does for the file list and the window: open a file
// with its default program, rename a file, move it to the trash, and name a
// file's type and icon. The window implements it with Qt; the command line
// and the tests use PlatformShellServices() or a fake.
class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Opens `path` (a file or an address) with its default program, without
  // waiting for it. False when it could not be opened.
  virtual bool OpenWithDefaultProgram(const std::string& path) = 0;
  // Renames the file `from` to `to` (both full paths in one folder). Never
  // replaces an existing `to`; false when nothing was renamed.
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
  // Moves the file `path` to the desktop's trash, where it can be restored;
  // no question is asked. False when the file is still where it was.
  virtual bool MoveToTrash(const std::string& path) = 0;
  // The type name the desktop shows for `path` ("HTML document").
  virtual std::string TypeName(const std::string& path) = 0;
  // A freedesktop icon name for `path` ("text-html"); the window maps it to
  // a picture.
  virtual std::string IconName(const std::string& path) = 0;
};

// The platform layer's shell: xdg-open, rename(2) without replacing, the
// freedesktop home trash, and names by extension. Lives for the whole run.
ShellServices& PlatformShellServices();

}  // namespace veltrix

namespace veltrix {

// The freedesktop trash behind PlatformShellServices().MoveToTrash:
// `trashFolder` (ending in the separator) gets info/NAME.trashinfo with the
// file's absolute path and the deletion time, and files/NAME the file itself,
// NAME made unique with ".2", ".3", ... A file on another file system than
// the trash is not moved (false).
bool MoveToTrashFolder(const std::string& path, const std::string& trashFolder);

// The home trash: $XDG_DATA_HOME/Trash/ when that is absolute, else
// ~/.local/share/Trash/; empty without a home folder.
std::string HomeTrashFolder();

}  // namespace veltrix
