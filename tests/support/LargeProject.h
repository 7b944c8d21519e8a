#pragma once

#include <string>

#include "project/Project.h"

namespace veltrix::testing {

// A project of `count` entries, "Title N" at "pN.htm": larger than one piece
// of the streamed save.
inline void FillLargeProject(Project& project, int count = 20000) {
  project.ProjectFolder = "/srv/site/";
  for (int i = 0; i < count; ++i) {
    project.Entries.push_back("Title " + std::to_string(i), "p" + std::to_string(i) + ".htm", "10");
  }
}

}  // namespace veltrix::testing
