// Where the focus goes as the rides disable, hide and bring back the buttons, in the orders the rides use.
#include "window/focus_parking.h"

#include <gtest/gtest.h>

#include "toolkit/controls.h"
#include "window/layout.h"

namespace {

using toolkit::CommandButton;

class FocusParkingTest : public testing::Test {
 protected:
  static void Disable(CommandButton& b) { b.Enabled = toolkit::kFalse; }
  static void Enable(CommandButton& b) { b.Enabled = toolkit::kTrue; }

  CommandButton start{layout::Cmdスタート};
  CommandButton stepwise{layout::Cmd順次};
  CommandButton next{layout::Cmd次};
  CommandButton exit{layout::Cmd終了};
  focus::FocusParking parking{next};
};

// Started by Space on スタート: the focus rests on the window during the ride and comes back to スタート at
// its end; １秒毎スタート, which never had it, does not take it.
TEST_F(FocusParkingTest, ContinuousRideStartedByKeyGivesTheFocusBackToItsButton) {
  Disable(start);
  EXPECT_EQ(parking.Park(start), nullptr);
  Disable(stepwise);
  Enable(start);
  EXPECT_TRUE(parking.TakesFocus(start, true));
  Enable(stepwise);
  EXPECT_FALSE(parking.TakesFocus(stepwise, false));
}

// At every stop 次 takes the focus, whichever key press left it resting; at the end the start button does.
TEST_F(FocusParkingTest, StepwiseRideStartedByKeyPutsTheFocusOnNextAtEveryStop) {
  Disable(stepwise);
  EXPECT_EQ(parking.Park(stepwise), nullptr);
  Disable(start);
  Disable(next);
  for (int second = 1; second <= 24; ++second) {
    Enable(next);
    ASSERT_TRUE(parking.TakesFocus(next, true)) << "second " << second;
    Disable(next);
    ASSERT_EQ(parking.Park(next), nullptr) << "second " << second;
  }
  Enable(start);
  EXPECT_FALSE(parking.TakesFocus(start, true));
  Enable(stepwise);
  EXPECT_TRUE(parking.TakesFocus(stepwise, true));
}

// A focus the learner moved on, to a check box say, stays there.
TEST_F(FocusParkingTest, AFocusTheLearnerMovedStaysWhereItIs) {
  Disable(stepwise);
  EXPECT_EQ(parking.Park(stepwise), nullptr);
  Enable(next);
  EXPECT_FALSE(parking.TakesFocus(next, false));
  Enable(stepwise);
  EXPECT_FALSE(parking.TakesFocus(stepwise, false));
}

// Only a parked button or 次 ever takes the focus; 終了 never does.
TEST_F(FocusParkingTest, ExitNeverTakesARestingFocus) {
  Disable(start);
  EXPECT_EQ(parking.Park(start), nullptr);
  EXPECT_FALSE(parking.TakesFocus(exit, true));
}

// A focused button disabled while earlier parked buttons can take the focus again passes it to the latest of
// them, not to one that is disabled or hidden.
TEST_F(FocusParkingTest, ParkingPassesTheFocusToTheLatestEarlierButtonThatCanTakeIt) {
  Disable(start);
  EXPECT_EQ(parking.Park(start), nullptr);
  Disable(stepwise);
  EXPECT_EQ(parking.Park(stepwise), nullptr);
  Enable(start);
  Enable(stepwise);
  EXPECT_FALSE(parking.TakesFocus(start, false));
  EXPECT_FALSE(parking.TakesFocus(stepwise, false));
  Disable(next);
  EXPECT_EQ(parking.Park(next), &stepwise);
  Disable(exit);
  EXPECT_EQ(parking.Park(exit), &start);
}

TEST_F(FocusParkingTest, AHiddenButtonCannotTakeTheFocus) {
  Disable(start);
  EXPECT_EQ(parking.Park(start), nullptr);
  Enable(start);
  start.Visible = toolkit::kFalse;
  Disable(next);
  EXPECT_EQ(parking.Park(next), nullptr);
}

}  // namespace
