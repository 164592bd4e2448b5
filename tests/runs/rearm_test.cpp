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
  Press(GetParam().ride);
  ExpectFinished();

  form.Check[2].Value = 1;
  form.Check1.Value = 1;
  form.Text1[1].Text = "typed";
  const long passesBefore = toolkit.passes;
  Press(GetParam().press);
  EXPECT_EQ(toolkit.passes, passesBefore) << "the re-arm press must not ride";
  ExpectAtRest();
  EXPECT_EQ(form.Label3.Caption.get(), "");
  EXPECT_EQ(form.Text1[0].Text.get(), "数Ｈ");
  EXPECT_EQ(form.Text1[0].Left.get(), 4200.0f);
  EXPECT_EQ(form.Text1[1].Text.get(), "数-Ｈ");
  EXPECT_EQ(form.Text1[1].Left.get(), 5040.0f);
  EXPECT_EQ(form.Line1.X1.get(), 9720.0f);
  EXPECT_EQ(form.Check[2].Value.get(), 1) << "ticked quantities survive the reset";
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
  EXPECT_EQ(form.Line2.X1.get(), 9720.0f);
  EXPECT_EQ(form.Line2.Y2.get(), 6720.0f);
  EXPECT_EQ(form.Line3.Y1.get(), 6960.0f);
  EXPECT_EQ(form.Text1[0].Height.get(), 375.0f);
  EXPECT_EQ(form.Text1[0].Top.get(), 6720.0f);
}

TEST_F(RideFixture, RiderAwayFromRestReArmsEvenWithoutARide) {
  form.hito[0].Left = 3700.5f;  // only exactly 3700 counts as rest
  form.Cmdスタート_Click();
  EXPECT_EQ(toolkit.passes, 0);
  ExpectAtRest();
}

}  // namespace
