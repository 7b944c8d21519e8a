#pragma once

namespace veltrix {

// Prepares the allocator of a process that makes one large run and ends, as
// the command line does: blocks freed along the way stay in the heap for the
// next ones instead of going back to the system (each page given back costs
// a fault when it is needed again), and the heap is advised to use huge
// pages where the system offers them (one fault per 2 MiB instead of per
// 4 KiB). Does nothing where the allocator or system has no such controls.
// Call once, early; not meant for a long-lived process whose memory should
// shrink after a large job.
void PrepareHeapForOneRun();

}  // namespace veltrix
