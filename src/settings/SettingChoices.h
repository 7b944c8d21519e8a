#pragma once

#include <cstdint>
#include <optional>

#include "platform/ProcessPriority.h"
#include "settings/Settings.h"

// Choices the settings store in more than one field or as a bare number, with
// the one mapping each way that every reader and writer uses.
namespace veltrix {

// Where an entry's title comes from: UseName, UseTitle and UseHead.
enum class TitleSource { FileName, Title, Heading };

// The source the three flags name: the last one that is on (UseName, then
// UseTitle, then UseHead), nothing when none is.
std::optional<TitleSource> TitleSourceOf(const Settings& settings);
// Turns on the flag of `source` and the other two off.
void SetTitleSource(Settings& settings, TitleSource source);

// The process priority a person chose, in the Options dialog's order.
enum class PriorityChoice { High, Normal, Low };

// The choice stored in Priority: 0 Low, 2 High, anything else Normal.
PriorityChoice PriorityChoiceOf(std::int64_t stored);
// The Priority value that stores `choice` (0, 1 or 2).
std::int64_t StoredPriority(PriorityChoice choice);
// The system's class for `choice`: Low runs at idle priority.
PriorityClass PriorityClassOf(PriorityChoice choice);

}  // namespace veltrix
