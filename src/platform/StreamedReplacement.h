#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Files.h"

// Atomic replacement of a file too large to hold in memory whole (a project
// file of a million entries): its new bytes are handed over piece by piece.
namespace veltrix {

// Appends bytes to the file being written; false once a write has failed
// (then later pieces are dropped and the producer may stop early).
using AppendBytes = std::function<bool(std::string_view bytes)>;

// ReplaceFileAtomically (platform/Files.h) with the bytes `produce` appends
// through the function it is given, in order: the same temporary, attributes,
// syncs, rename and folder flush, the same errors. The old file stays as it
// was when any piece could not be written.
std::error_code ReplaceFileAtomicallyStreamed(
    const std::string& path, const std::function<void(const AppendBytes&)>& produce,
    Durability durability = Durability::Durable);

}  // namespace veltrix
