#include <unistd.h>

#include <string>
#include <vector>

#include "platform/ProgramFolder.h"

namespace veltrix {

std::string ProgramFolder() {
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t got = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < buffer.size()) {
      std::string path(buffer.data(), static_cast<std::size_t>(got));
      const auto slash = path.rfind('/');
      if (slash == std::string::npos) return {};
      return path.substr(0, slash + 1);
    }
    // The target may have been cut off; try again with more room.
    buffer.resize(buffer.size() * 2);
    if (buffer.size() > (1u << 20)) return {};
  }
}

}  // namespace veltrix
