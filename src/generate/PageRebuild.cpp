#include "generate/PageRebuild.h"

namespace veltrix {

bool RebuildPage(AppState&, const RebuildRun&, const std::string&, std::int64_t) { return false; }

}  // namespace veltrix
