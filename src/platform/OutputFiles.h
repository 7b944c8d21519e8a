#pragma once

#include <cstdint>
#include <string>

// File-system steps of writing generated output: links and files folders.
// Paths are native; a trailing separator is ignored.
namespace veltrix {

// True when `path` itself is a symbolic link (dangling or not).
bool IsSymbolicLink(const std::string& path);

// Removes the symbolic link `path` itself, never its target. False when
// `path` is no link or cannot be removed.
bool RemoveSymbolicLink(const std::string& path);

// Removes the folder `path` with everything below it, never following a
// symbolic link: links inside are removed as links, and a `path` that is a
// link or no folder is left alone. Failures are silent; whatever cannot be
// removed stays.
void RemoveFolderTreeNoFollow(const std::string& path);

// Creates the folder `path` with the usual permissions (0777 under the
// umask); its parent must exist, so a failed write never leaves a tree of
// new folders behind. True when it is a folder afterwards.
bool CreateFolder(const std::string& path);

// Copies the contents of the regular file `from` to `to`, replacing `to`
// atomically (a link at `to` is replaced, not written through).
bool CopyFileReplacing(const std::string& from, const std::string& to);

}  // namespace veltrix
