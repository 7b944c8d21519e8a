#pragma once

#include <string>

// The folders a desktop session gives each user.
namespace veltrix {

// The user's home folder ($HOME, else the password database), ending in the
// separator; empty when neither names one.
std::string HomeFolder();

// The user's documents folder, ending in the separator: the XDG documents
// folder named in the user-dirs file when that folder exists, else
// ~/Documents when it exists, else the home folder.
std::string DocumentsFolder();

// The same choice for a given home folder and configuration folder (the
// folder that holds user-dirs.dirs); both end in the separator.
std::string DocumentsFolderIn(const std::string& home, const std::string& configHome);

// The user's configuration base ($XDG_CONFIG_HOME when absolute, else
// ~/.config/), ending in the separator; empty without a home folder.
std::string UserConfigHome();

// The program's own configuration folder, UserConfigHome() + "veltrix/".
// Not created here.
std::string ProgramConfigFolder();

}  // namespace veltrix
