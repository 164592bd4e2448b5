// The stepwise run: one lesson second per press of Next, the check boxes live at every stop.
#include <gtest/gtest.h>

#include "ride/ride_math.h"
#include "tests/runs/ride_fixture.h"

namespace {

using namespace testing_support;

class StepwiseRun : public RideFixture {};

// The ride stops at seconds 1 to 24. Second 25 is drawn without a wait, so it needs no press.
TEST_F(StepwiseRun, TakesExactly24PressesOfNext) {
  EXPECT_EQ(PlayStepwise(), 24);
  ExpectFinished();
}

TEST_F(StepwiseRun, EachStopShowsTheNextSecondAtTheContinuousPlace) {
  int expectedSecond = 1;
  toolkit.onPass = [&] {
    ASSERT_EQ(form.Cmd次.Visible.get(), toolkit::kTrue);
    ASSERT_EQ(form.Cmd次.Enabled.get(), toolkit::kTrue);
    ASSERT_EQ(form.Cmdスタート.Enabled.get(), toolkit::kFalse);
    ASSERT_EQ(form.Cmd順次.Enabled.get(), toolkit::kFalse);
    EXPECT_EQ(form.Label3.Caption.get(), " " + std::to_string(expectedSecond) + " ");
    // Seconds lie 25 counters apart from 382: second 1 is counter 407 and second 24 is 982. The
    // expected place comes from the continuous ride's own formulas, which ties the two kinds of
    // ride together.
    const auto counter = static_cast<std::int16_t>(382 + 25 * expectedSecond);
    const std::int32_t left = ride::RiderLeftOf(counter);
    EXPECT_EQ(form.hito[0].Left.get(), static_cast<float>(left));
    EXPECT_EQ(form.hito[0].Top.get(), static_cast<float>(ride::RiderTopOf(left, ride::SecondsOfFrame(counter))));
    ++expectedSecond;
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  EXPECT_EQ(expectedSecond, 25);
  EXPECT_EQ(toolkit.blockingPasses, 24);  // the stops wait for events instead of spinning
}

TEST_F(StepwiseRun, FirstStopIsSecondOneWithTheSecondPose) {
  toolkit.onPass = [&] {
    EXPECT_EQ(form.Label3.Caption.get(), " 1 ");
    EXPECT_EQ(form.hito[0].Left.get(), 4070.0f);
    EXPECT_EQ(form.hito[0].Top.get(), 4382.0f);
    EXPECT_EQ(form.hito[0].Visible.get(), toolkit::kFalse);
    EXPECT_EQ(form.hito[2].Visible.get(), toolkit::kTrue);
    // Leaves the ride from inside its first wait, since only this stop matters here.
    throw ProgramEnded{};
  };
  EXPECT_THROW(form.Cmd順次_Click(), ProgramEnded);
}

TEST_F(StepwiseRun, PassesWithoutNextKeepWaiting) {
  int passesAtSecondThree = 0;
  toolkit.onPass = [&] {
    // The count goes up only while second 3 is shown. Passes 1 to 4 return without a press and the
    // fifth falls through to Next, which gives the 4 extra blocking passes expected below.
    if (form.Label3.Caption.get() == " 3 " && ++passesAtSecondThree < 5) return;  // events, but no Next
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  EXPECT_EQ(passesAtSecondThree, 5);
  EXPECT_EQ(toolkit.blockingPasses, 24 + 4);
  ExpectFinished();
}

TEST_F(StepwiseRun, TwoPressesInOnePassReleaseOneStep) {
  std::vector<std::string> shown;
  toolkit.onPass = [&] {
    shown.push_back(form.Label3.Caption);
    // The handler is called directly, without asking whether the button is clickable, so the
    // second call does reach the form. It must not be kept for the following stop, or a second
    // would be missing from `shown`.
    form.Cmd次_Click();
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  ASSERT_EQ(shown.size(), 24u);
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], " " + std::to_string(i + 1) + " ");
}

TEST_F(StepwiseRun, BoxChangedAtAStopDrawsFromTheNextStep) {
  float lineAtStop = 0, lineNextStep = 0;
  toolkit.onPass = [&] {
    if (form.Label3.Caption.get() == " 5 ") {
      ClickCheck(form, 4);
      lineAtStop = form.Line1.X2;
    } else if (form.Label3.Caption.get() == " 6 ") {
      lineNextStep = form.Line1.X2;
    }
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  EXPECT_EQ(lineAtStop, 10560.0f);
  // Second 6 is counter 382 + 150 = 532.
  EXPECT_EQ(lineNextStep, ride::ToSingle(ride::MarkX(ride::RiderLeftOf(382 + 25 * 6))));
}

TEST_F(StepwiseRun, HeightNumbersFollowTheSteps) {
  form.Check[2].Value = 1;
  form.Check[3].Value = 1;
  std::vector<std::string> risen, toRise;
  toolkit.onPass = [&] {
    if (form.Label3.Caption.get() == " 2 ") ClickCheck1(form);
    risen.push_back(form.Text1[0].Text);
    toRise.push_back(form.Text1[1].Text);
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  // Entry i belongs to the stop at second i + 1. The texts are stored after the click, so entry 1
  // shows that the click itself left them alone.
  EXPECT_EQ(risen[0], "数Ｈ");
  EXPECT_EQ(risen[1], "数Ｈ");  // switched on at the stop of second 2: counts from second 3
  EXPECT_EQ(risen[2], "60");
  EXPECT_EQ(toRise[2], "440");
  EXPECT_EQ(form.Text1[0].Text.get(), "500");
  EXPECT_EQ(form.Text1[1].Text.get(), "0");
  EXPECT_FLOAT_EQ(form.Line1.Y2, ride::ToSingle(1673 * 1.02 + 1700));
}

TEST_F(StepwiseRun, ExitAtAStopEndsTheRideThere) {
  toolkit.onPass = [&] {
    // The exit throws out of the handler, so the press below is not reached at second 10 and the
    // display stays there.
    if (form.Label3.Caption.get() == " 10 ") form.Cmd終了_Click();
    form.Cmd次_Click();
  };
  EXPECT_THROW(form.Cmd順次_Click(), ProgramEnded);
  EXPECT_EQ(form.Label3.Caption.get(), " 10 ");
  EXPECT_EQ(form.Cmd次.Visible.get(), toolkit::kTrue);
  EXPECT_EQ(form.Cmd順次.Caption.get(), "１秒毎スタート");
  EXPECT_EQ(form.Cmd順次.Enabled.get(), toolkit::kFalse);
}

TEST_F(StepwiseRun, LastStepHasNoWaitAndHidesNext) {
  int presses = 0;
  toolkit.onPass = [&] {
    ++presses;
    // No pass of events may run while second 25 is shown, as that would mean a wait after the last
    // step.
    EXPECT_NE(form.Label3.Caption.get(), " 25 ");
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  EXPECT_EQ(presses, 24);
  EXPECT_EQ(form.Cmd次.Enabled.get(), toolkit::kFalse);
  ExpectFinished();
}

}  // namespace
