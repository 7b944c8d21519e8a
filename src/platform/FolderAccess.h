#pragma once

#include <string>

// Questions about folders beyond existence (see Files.h for that).
namespace veltrix {

// True when the process may create files in `folder`.
bool FolderIsWritable(const std::string& folder);

// Creates `folder` and any missing parents (mode 0700 for new ones, so a
// configuration folder stays private). True when the folder exists afterwards.
bool CreateFolderTree(const std::string& folder);

// True when `folder` can be listed and holds an entry other than "." and "..".
bool FolderHasEntries(const std::string& folder);

}  // namespace veltrix
