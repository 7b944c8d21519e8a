#pragma once

#include <string>

namespace veltrix {

// The folder of the running executable, ending in the native separator;
// empty when the system does not tell. Each system has its own
// implementation (ProgramFolder_<system>.cpp); the rest of this header is
// common to all.
std::string ProgramFolder();

// Where the program's resources (Images/, Languages/, tips.tps, help/ and,
// while writable, index.ini) sit for an executable in `programFolder`:
// - `programFolder` itself when Images/ or Languages/ is there (the build
//   tree, a portable copy);
// - else InstalledResourceFolder(programFolder) when Images/ or Languages/
//   is there (an installed program, wherever its prefix was moved to);
// - else `programFolder`, so a lone executable still says where it looked.
// The result ends in the native separator; empty stays empty.
std::string ResourceFolder(const std::string& programFolder);

// The resource folder an install puts beside `programFolder`: for
// "<prefix>/bin/" it is "<prefix>/share/veltrix/" (the install rules and this
// function share the relative path). Empty when `programFolder` has no parent.
std::string InstalledResourceFolder(const std::string& programFolder);

}  // namespace veltrix
