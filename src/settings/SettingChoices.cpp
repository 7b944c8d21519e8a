/*
 * Converts between Settings fields and the single choices they encode. The three title flags map
 * to one TitleSource, and the Priority number maps to a dialog choice and from there to a system
 * priority class.
 */
#include "settings/SettingChoices.h"

namespace veltrix {

std::optional<TitleSource> TitleSourceOf(const Settings& settings) {
  // UseHead is tested first, so when several flags are on Heading beats Title and Title beats
  // FileName; for example, UseName and UseHead both on gives Heading.
  if (settings.UseHead) return TitleSource::Heading;
  if (settings.UseTitle) return TitleSource::Title;
  if (settings.UseName) return TitleSource::FileName;
  return std::nullopt;
}

void SetTitleSource(Settings& settings, TitleSource source) {
  // Exactly one flag ends up on, so TitleSourceOf afterwards returns `source` again.
  settings.UseName = source == TitleSource::FileName;
  settings.UseTitle = source == TitleSource::Title;
  settings.UseHead = source == TitleSource::Heading;
}

PriorityChoice PriorityChoiceOf(std::int64_t stored) {
  // Any other stored value, such as -1 or 7, falls through to Normal.
  if (stored == 0) return PriorityChoice::Low;
  if (stored == 2) return PriorityChoice::High;
  return PriorityChoice::Normal;
}

std::int64_t StoredPriority(PriorityChoice choice) {
  switch (choice) {
    case PriorityChoice::Low:
      return 0;
    case PriorityChoice::High:
      return 2;
    case PriorityChoice::Normal:
      break;
  }
  // Reached for Normal and for any value outside the enum, so the stored value is always 0, 1 or
  // 2.
  return 1;
}

PriorityClass PriorityClassOf(PriorityChoice choice) {
  switch (choice) {
    case PriorityChoice::Low:
      return PriorityClass::Idle;
    case PriorityChoice::High:
      return PriorityClass::High;
    case PriorityChoice::Normal:
      break;
  }
  return PriorityClass::Normal;
}

}  // namespace veltrix
