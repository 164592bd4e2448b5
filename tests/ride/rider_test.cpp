// The rider's time display, pose switches and placement, as a ride writes them into the controls.
#include "ride/rider.h"

#include <gtest/gtest.h>

#include "ride/ride_math.h"
#include "tests/support/scripted_toolkit.h"

namespace {

using namespace ride;
using testing_support::ScriptedToolkit;

// Both ends are inclusive, and `pose` is an index into `hito`.
struct PoseSpan {
  std::int32_t fromSecond, toSecond;
  int pose;
};

// The spans cover seconds 0 to 25 with no gap or overlap, so each second of the ride has one
// answer. The images do not come in index order: second 1 shows image 2, and seconds 2 to 7 go
// back to image 1.
constexpr PoseSpan kPoses[] = {{0, 0, 0},   {1, 1, 2},   {2, 7, 1},   {8, 13, 2},
                               {14, 18, 3}, {19, 23, 1}, {24, 24, 4}, {25, 25, 5}};

int ExpectedPose(std::int32_t second) {
  for (const PoseSpan& s : kPoses)
    if (second >= s.fromSecond && second <= s.toSecond) return s.pose;
  return -1;
}

// Gives the index of the one visible image, -1 when none is visible and -2 when several are, so a
// pose left switched on fails as clearly as a missing one.
int OnlyVisiblePose(const RiderImages& hito) {
  int shown = -1;
  for (std::size_t i = 0; i < hito.size(); ++i) {
    if (hito[i].Visible != toolkit::kFalse) {
      if (shown >= 0) return -2;  // more than one
      shown = static_cast<int>(i);
    }
  }
  return shown;
}

class RiderTest : public testing::Test {
 protected:
  RiderTest() { form.Form_Load(); }
  // Must stay declared before `form`, which takes a reference to it when constructed.
  ScriptedToolkit toolkit;
  Form1 form{toolkit};
};

TEST_F(RiderTest, ContinuousFramesShowOnePoseAtATimeInTheLessonOrder) {
  for (std::int16_t c = kFirstFrame; c <= kLastFrame; ++c) {
    const std::int32_t s = SecondsOfFrame(c);
    SwitchPose(form.hito, s, PoseRows::All);
    ASSERT_EQ(OnlyVisiblePose(form.hito), ExpectedPose(s)) << "counter " << c;
  }
}

TEST_F(RiderTest, StepwiseRowsFromSecondTwoGiveTheSamePoses) {
  form.hito[0].Visible = toolkit::kFalse;  // the row for second 1, applied before the steps
  form.hito[2].Visible = toolkit::kTrue;
  // The addition is done in int, hence the cast back to the counter's 16 bits.
  for (std::int16_t c = kFirstStep; c <= kLastFrame; c = static_cast<std::int16_t>(c + kStepFrames)) {
    const std::int32_t s = SecondsOfStep(c);
    SwitchPose(form.hito, s, PoseRows::FromSecond2);
    ASSERT_EQ(OnlyVisiblePose(form.hito), ExpectedPose(s)) << "counter " << c;
  }
}

TEST_F(RiderTest, StepwiseRowsIgnoreSecondOne) {
  // This call must leave image 0 showing, or the second call would not start from the rest pose.
  SwitchPose(form.hito, 1, PoseRows::FromSecond2);
  EXPECT_EQ(OnlyVisiblePose(form.hito), 0);
  SwitchPose(form.hito, 1, PoseRows::All);
  EXPECT_EQ(OnlyVisiblePose(form.hito), 2);
}

TEST_F(RiderTest, TimeDisplayHasASpaceOnEachSide) {
  ShowSeconds(form.Label3, 0);
  EXPECT_EQ(form.Label3.Caption.get(), " 0 ");
  ShowSeconds(form.Label3, 25);
  EXPECT_EQ(form.Label3.Caption.get(), " 25 ");
}

TEST_F(RiderTest, HiddenImagesMoveWithTheShownOne) {
  PlaceRider(form.hito, 10070, 1673);
  for (const toolkit::Image& image : form.hito) {
    EXPECT_EQ(image.Left.get(), 10070.0f);
    EXPECT_EQ(image.Top.get(), 1673.0f);
  }
}

}  // namespace
