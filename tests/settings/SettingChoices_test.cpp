#include "settings/SettingChoices.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

// The three title flags as index.ini may hold them: the last flag that is on
// wins, none on is no choice; setting a source leaves exactly its flag on.
TEST(TitleSource, ReadFromTheFlagsAndWrittenBack) {
  const struct {
    bool name, title, head;
    std::optional<TitleSource> expected;
  } cases[] = {
      {true, false, false, TitleSource::FileName}, {false, true, false, TitleSource::Title},
      {false, false, true, TitleSource::Heading},  {true, true, false, TitleSource::Title},
      {true, false, true, TitleSource::Heading},   {false, true, true, TitleSource::Heading},
      {false, false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.UseName = c.name;
    settings.UseTitle = c.title;
    settings.UseHead = c.head;
    EXPECT_EQ(TitleSourceOf(settings), c.expected) << c.name << c.title << c.head;
  }
  for (const TitleSource source :
       {TitleSource::FileName, TitleSource::Title, TitleSource::Heading}) {
    Settings settings;
    settings.UseName = settings.UseTitle = settings.UseHead = true;
    SetTitleSource(settings, source);
    EXPECT_EQ(TitleSourceOf(settings), source);
    EXPECT_EQ(settings.UseName + settings.UseTitle + settings.UseHead, 1);
  }
}

// Priority: 0 Low (idle), 2 High, any other number Normal; each choice is
// stored as the number it is read from.
TEST(PriorityChoice, StoredNumberChoiceAndClass) {
  const struct {
    std::int64_t stored;
    PriorityChoice choice;
    PriorityClass system;
  } cases[] = {
      {0, PriorityChoice::Low, PriorityClass::Idle},
      {1, PriorityChoice::Normal, PriorityClass::Normal},
      {2, PriorityChoice::High, PriorityClass::High},
      {-1, PriorityChoice::Normal, PriorityClass::Normal},
      {3, PriorityChoice::Normal, PriorityClass::Normal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PriorityChoiceOf(c.stored), c.choice) << c.stored;
    EXPECT_EQ(PriorityClassOf(c.choice), c.system) << c.stored;
    if (c.stored >= 0 && c.stored <= 2) {
      EXPECT_EQ(StoredPriority(c.choice), c.stored);
    }
  }
}

}  // namespace
}  // namespace veltrix
