#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/OpenWith.h"

extern char** environ;

namespace veltrix {
namespace {

// Openers started earlier; reaped once they have ended so none lingers as a
// zombie while the program runs.
std::vector<pid_t>& Started() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapFinished() {
  std::vector<pid_t>& pids = Started();
  std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool OpenWithDefaultProgram(const std::string& path) {
  ReapFinished();
  std::string program = "xdg-open";
  // A leading "-" would read as an option of the opener.
  std::string argument = (!path.empty() && path[0] == '-') ? "./" + path : path;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  Started().push_back(pid);
  return true;
}

bool OpenFileWithDefaultProgram(const std::string& path) {
  // The opener reports a file it cannot show only on its own, after it was
  // started; a file that cannot even be read is known to fail here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return readable && OpenWithDefaultProgram(path);
}

}  // namespace veltrix
