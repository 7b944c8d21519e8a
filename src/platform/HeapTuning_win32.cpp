#include "platform/HeapTuning.h"

namespace veltrix {

// The Windows heap keeps freed blocks for reuse on its own and offers no
// huge-page advice for it; nothing to prepare.
void PrepareHeapForOneRun() {}

}  // namespace veltrix
