// The rows a ride leaves: both runs of the real Form1 over a scripted toolkit, followed from the controls alone.
#include "record/lesson_follower.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "record/ride_record.h"
#include "tests/support/scripted_toolkit.h"
#include "window/form1.h"

namespace {

using testing_support::Clickable;
using testing_support::CounterOnScreen;
using testing_support::ScriptedToolkit;

std::vector<std::int32_t> UpTo(std::int32_t last) {
  std::vector<std::int32_t> rows(static_cast<std::size_t>(last) + 1);
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

class RideRecordTest : public testing::Test {
 protected:
  RideRecordTest() { form.Form_Load(); }

  const record::RideRecord& Record() const { return follower.Record(); }

  // The stepwise ride with a press of 次 at every stop; at each stop, what the record holds.
  std::vector<std::vector<std::int32_t>> StepwiseRide() {
    std::vector<std::vector<std::int32_t>> atStops;
    toolkit.onPass = [&] {
      if (!Clickable(form.Cmd次)) return;
      atStops.push_back(Record().Rows());
      form.Cmd次_Click();
    };
    form.Cmd順次_Click();
    toolkit.onPass = nullptr;
    return atStops;
  }

  ScriptedToolkit toolkit;
  Form1 form{toolkit};
  int changes = 0;
  record::LessonFollower follower{form, [this] { ++changes; }};
};

TEST_F(RideRecordTest, AtRestOnlyTheFirstRow) {
  EXPECT_EQ(Record().Rows(), UpTo(0));
  EXPECT_EQ(Record().NextSecond(), 1);
  EXPECT_FALSE(Record().MovingSecond());
}

TEST_F(RideRecordTest, StepwiseRideAddsARowAtEachStop) {
  const auto atStops = StepwiseRide();
  ASSERT_EQ(atStops.size(), 24u);  // stops at seconds 1 to 24 wait for 次
  for (std::size_t i = 0; i < atStops.size(); ++i) EXPECT_EQ(atStops[i], UpTo(static_cast<std::int32_t>(i) + 1));
  EXPECT_EQ(Record().Rows(), UpTo(25));
  EXPECT_FALSE(Record().NextSecond());
  EXPECT_FALSE(Record().MovingSecond());  // no moving point in the stepwise ride
}

TEST_F(RideRecordTest, ContinuousRideAddsARowAsItPassesEachWholeSecond) {
  std::vector<int> countersWithNewRow;
  std::size_t rows = Record().Rows().size();
  bool movingThroughout = true;
  toolkit.onPass = [&] {
    const int counter = CounterOnScreen(form);
    if (Record().Rows().size() != rows) {
      rows = Record().Rows().size();
      countersWithNewRow.push_back(counter);
      EXPECT_EQ(Record().Rows(), UpTo(static_cast<std::int32_t>(rows) - 1)) << "counter " << counter;
    }
    const auto moving = Record().MovingSecond();
    if (counter < 1007) movingThroughout = movingThroughout && moving && *moving == (counter - 382) / 25.0;
  };
  form.Cmdスタート_Click();
  std::vector<int> expected;
  for (int k = 1; k <= 25; ++k) expected.push_back(382 + 25 * k);
  EXPECT_EQ(countersWithNewRow, expected);
  EXPECT_TRUE(movingThroughout);
  EXPECT_EQ(Record().Rows(), UpTo(25));
  EXPECT_FALSE(Record().MovingSecond());  // the ride is over: the point at 25 s is a row
}

// もう１度 puts the scene back at rest, where the next ride begins with a table of its own.
TEST_F(RideRecordTest, ANewRideStartsANewTable) {
  form.Cmdスタート_Click();
  ASSERT_EQ(Record().Rows(), UpTo(25));
  form.Cmd順次_Click();  // re-arms only
  EXPECT_EQ(Record().Rows(), UpTo(0));
  std::vector<std::int32_t> atFirstStop;
  toolkit.onPass = [&] {
    if (atFirstStop.empty()) atFirstStop = Record().Rows();
  };
  toolkit.passes = 0;
  toolkit.passLimit = 10;  // the first stop waits for 次 for ever: end the ride there
  EXPECT_THROW(form.Cmd順次_Click(), std::runtime_error);
  EXPECT_EQ(atFirstStop, UpTo(1));
}

// A step back or a jump keeps the rows before the second it lands on; the ride then goes on from there, row by row.
TEST_F(RideRecordTest, StepBackAndJumpHoldTheRowsUpToTheSecondOnScreen) {
  std::vector<std::vector<std::int32_t>> seen;
  toolkit.onPass = [&] {
    if (!Clickable(form.Cmd次)) return;
    const int counter = CounterOnScreen(form);
    if (counter == 632 && seen.empty()) {  // the stop at 10 s
      form.TimeControl_Click(ride::Command::StepBack);
      seen.push_back(Record().Rows());
      return;
    }
    if (counter == 607 && seen.size() == 1) {
      seen.push_back(Record().Rows());
      form.TimeControl_Click(ride::Command::GoTo, 20);
      return;
    }
    if (counter == 882 && seen.size() == 2) {
      seen.push_back(Record().Rows());
    }
    form.Cmd次_Click();
  };
  form.Cmd順次_Click();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], UpTo(10));  // asked for, not yet drawn
  EXPECT_EQ(seen[1], UpTo(9));
  EXPECT_EQ(seen[2], UpTo(20));
  EXPECT_EQ(Record().Rows(), UpTo(25));
}

TEST_F(RideRecordTest, AContinuousRidePausedAndTakenToASecondHasItsRowsAndItsMovingPoint) {
  std::optional<double> moving;
  std::vector<std::int32_t> rows;
  toolkit.onPass = [&] {
    if (CounterOnScreen(form) == 460 && form.Status.State() == ride::RideState::Riding) {
      form.TimeControl_Click(ride::Command::PauseResume);
      form.TimeControl_Click(ride::Command::GoTo, 20);
    }
    if (CounterOnScreen(form) == 882 && form.Status.State() == ride::RideState::Paused && rows.empty()) {
      rows = Record().Rows();
      moving = Record().MovingSecond();
      form.TimeControl_Click(ride::Command::PauseResume);
    }
  };
  form.Cmdスタート_Click();
  EXPECT_EQ(rows, UpTo(20));
  EXPECT_EQ(moving, 20.0);
  EXPECT_EQ(Record().Rows(), UpTo(25));
}

TEST_F(RideRecordTest, TickingABoxChangesTheSeriesAndTellsThePanel) {
  const int before = changes;
  testing_support::ClickCheck(form, 3);
  EXPECT_GT(changes, before);
  EXPECT_EQ(follower.Series(), std::vector{record::Quantity::MinusH});
  testing_support::ClickCheck(form, 2);
  EXPECT_EQ(follower.Series(), (std::vector{record::Quantity::H, record::Quantity::MinusH}));
  testing_support::ClickCheck(form, 4);  // clears the height pair
  EXPECT_EQ(follower.Series(), std::vector{record::Quantity::L});
}

// The record itself, fed places no run sets: they change nothing.
TEST(RideRecordPlaces, IgnoresPlacesOutsideTheRide) {
  record::RideRecord r;
  EXPECT_FALSE(r.ObserveRiderLeft(3810));   // before the first frame
  EXPECT_FALSE(r.ObserveRiderLeft(10080));  // beyond the last frame
  EXPECT_FALSE(r.ObserveRiderLeft(4075));   // not a counter's place
  EXPECT_EQ(r.Rows(), UpTo(0));
}

}  // namespace
