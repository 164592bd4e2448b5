// After a ride of either kind, the first press of either start button re-arms; the next one rides.
#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include "tests/runs/ride_fixture.h"

namespace {

using namespace testing_support;

enum class Kind { Continuous, Stepwise };

struct RearmCase {
  const char* name;
  Kind ride;
  Kind press;
};

class Rearm : public RideFixture, public testing::WithParamInterface<RearmCase> {
 protected:
  void Press(Kind kind) {
    if (kind == Kind::Continuous) form.Cmdスタート_Click();
    else PlayStepwise();
  }
};

TEST_P(Rearm, TwoPressesAfterARideToRideAgain) {
  // H and -H with numbers move all three lines and both boxes during the ride, so the reset has them to put back.
  form.Check[2].Value = 1;
  form.Check[3].Value = 1;
  form.Check1.Value = 1;
  Press(GetParam().ride);
  ExpectFinished();
  ASSERT_NE(form.Text1[0].Top.get(), 6720.0f) << "the ride left the boxes at rest: nothing to put back";
  ASSERT_NE(form.Text1[1].Left.get(), 5040.0f);

  form.Text1[1].Text = "typed";
  const long passesBefore = toolkit.passes;
  Press(GetParam().press);
  EXPECT_EQ(toolkit.passes, passesBefore) << "the re-arm press must not ride";
  ExpectAtRest();
  EXPECT_EQ(form.Label3.Caption.get(), "");
  ExpectLinesAndBoxesAtRest();
  EXPECT_EQ(form.Check[2].Value.get(), 1) << "ticked quantities survive the reset";
  EXPECT_EQ(form.Check[3].Value.get(), 1);
  EXPECT_EQ(form.Check1.Value.get(), 1);

  Press(GetParam().press);
  EXPECT_GT(toolkit.passes, passesBefore);
  ExpectFinished();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Rearm,
                         testing::Values(RearmCase{"continuous_then_start", Kind::Continuous, Kind::Continuous},
                                         RearmCase{"continuous_then_stepwise", Kind::Continuous, Kind::Stepwise},
                                         RearmCase{"stepwise_then_start", Kind::Stepwise, Kind::Continuous},
                                         RearmCase{"stepwise_then_stepwise", Kind::Stepwise, Kind::Stepwise}),
                         kCaseName);

TEST_F(RideFixture, StartUpIsAtRestWithTheLessonTitle) {
  ExpectAtRest();
  EXPECT_EQ(form.Caption.get(), "２つの数量の関係の調べ方 (Rovanel)");
  EXPECT_EQ(form.Label3.Caption.get(), "");
  ExpectLinesAndBoxesAtRest();
}

TEST_F(RideFixture, RiderAwayFromRestReArmsEvenWithoutARide) {
  form.hito[0].Left = 3700.5f;  // only exactly 3700 counts as rest
  form.Cmdスタート_Click();
  EXPECT_EQ(toolkit.passes, 0);
  ExpectAtRest();
}

}  // namespace
