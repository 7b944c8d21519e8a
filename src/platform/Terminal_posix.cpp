/*
 * Answers both terminal questions with isatty on the standard descriptors.
 */
#include <unistd.h>

#include "platform/Terminal.h"

namespace veltrix {

bool StandardInputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace veltrix
