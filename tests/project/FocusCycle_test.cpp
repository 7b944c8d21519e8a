#include "project/FocusCycle.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

FocusStopStates AllQualify() {
  FocusStopStates states;
  states.fill(true);
  return states;
}

// Each step goes one stop on, wrapping at both ends; from outside the cycle
// Tab lands on the first stop and Shift+Tab on the last.
TEST(FocusCycleTest, StepsAndWraps) {
  const FocusStopStates all = AllQualify();
  using D = FocusDirection;
  EXPECT_EQ(FocusNextControl(std::nullopt, D::Forward, all), FocusStop::AddressBar);
  EXPECT_EQ(FocusNextControl(std::nullopt, D::Backward, all), FocusStop::HhcAndPageRadio);
  EXPECT_EQ(FocusNextControl(FocusStop::AddressBar, D::Forward, all), FocusStop::FolderTree);
  EXPECT_EQ(FocusNextControl(FocusStop::HhcAndPageRadio, D::Forward, all), FocusStop::AddressBar);
  EXPECT_EQ(FocusNextControl(FocusStop::AddressBar, D::Backward, all), FocusStop::HhcAndPageRadio);
}

// Empty or disabled stops are passed over: after start-up (no address, no
// folder tree, no rows, a disabled index tree) Tab goes to the HTML box.
TEST(FocusCycleTest, SkipsStopsThatDoNotQualify) {
  FocusStopStates states = AllQualify();
  for (FocusStop empty :
       {FocusStop::AddressBar, FocusStop::FolderTree, FocusStop::FileList, FocusStop::IndexTree}) {
    states[static_cast<std::size_t>(empty)] = false;
  }
  EXPECT_EQ(FocusNextControl(std::nullopt, FocusDirection::Forward, states), FocusStop::HtmlBox);
  EXPECT_EQ(FocusNextControl(FocusStop::HhcAndPageRadio, FocusDirection::Forward, states),
            FocusStop::HtmlBox);
  EXPECT_EQ(FocusNextControl(FocusStop::HtmlBox, FocusDirection::Backward, states),
            FocusStop::HhcAndPageRadio);

  // The index phase: type boxes, Filter and radios disabled, only the index tree left.
  FocusStopStates indexPhase{};
  indexPhase[static_cast<std::size_t>(FocusStop::IndexTree)] = true;
  EXPECT_EQ(FocusNextControl(FocusStop::IndexTree, FocusDirection::Forward, indexPhase),
            FocusStop::IndexTree);
}

// With nothing to focus the cycle ends and the focus stays.
TEST(FocusCycleTest, NoQualifyingStopEnds) {
  const FocusStopStates none{};
  EXPECT_EQ(FocusNextControl(std::nullopt, FocusDirection::Forward, none), std::nullopt);
  EXPECT_EQ(FocusNextControl(FocusStop::FilterButton, FocusDirection::Backward, none),
            std::nullopt);
}

}  // namespace
}  // namespace veltrix
