// The learner's clicks and keys through the binding: which reach the handlers, and where the focus goes.
#include <QTest>

#include "tests/support/throwing_through_qt.h"
#include "tests/qt/window_fixture.h"

namespace {

using namespace testing_support;

class Input : public WindowFixture {};

TEST_F(Input, ClickingABoxTicksItThenRaisesTheArrayClick) {
  QTest::mouseClick(W(form.Check[0]), Qt::LeftButton);
  EXPECT_EQ(form.Check[0].Value.get(), 1);
  QTest::mouseClick(W(form.Check[3]), Qt::LeftButton);
  EXPECT_EQ(form.Check[3].Value.get(), 1);
  EXPECT_EQ(form.Check[0].Value.get(), 0);  // the selector ran with index 3
  EXPECT_FALSE(W(form.Check[0])->isChecked());
}

TEST_F(Input, AValueSetByTheProgramRaisesNoClick) {
  QTest::mouseClick(W(form.Check[2]), Qt::LeftButton);
  form.Check[4].Value = 1;
  EXPECT_TRUE(W(form.Check[4])->isChecked());
  EXPECT_EQ(form.Check[2].Value.get(), 1);
}

TEST_F(Input, NumbersToggleChangesOnlyItsOwnValue) {
  form.Check[0].Value = 1;
  QTest::mouseClick(W(form.Check1), Qt::LeftButton);
  EXPECT_EQ(form.Check1.Value.get(), 1);
  EXPECT_EQ(form.Check[0].Value.get(), 1);
  QTest::keyClick(W(form.Check1), Qt::Key_Space);
  EXPECT_EQ(form.Check1.Value.get(), 0);
}

TEST_F(Input, DisabledAndHiddenButtonsTakeNoClicks) {
  form.Cmdスタート.Enabled = toolkit::kFalse;
  form.Cmd順次.Enabled = toolkit::kFalse;
  QTest::mouseClick(W(form.Cmdスタート), Qt::LeftButton);
  QTest::mouseClick(W(form.Cmd順次), Qt::LeftButton);
  QTest::keyClick(W(form.Cmdスタート), Qt::Key_Space);
  QTest::mouseClick(W(form.Cmd次), Qt::LeftButton);
  EXPECT_EQ(toolkit.passes, 0);
  EXPECT_EQ(form.hito[0].Left.get(), 3700.0f);
  EXPECT_TRUE(W(form.Cmd次)->isHidden());
}

TEST_F(Input, TypedNumbersStayUntilTheResetWritesTheBox) {
  W(form.Text1[0])->setFocus();
  QTest::keyClicks(W(form.Text1[0]), "12");
  EXPECT_EQ(form.Text1[0].Text.get(), "数Ｈ12");
  form.hito[0].Left = 5000;  // away from rest: the next press re-arms
  QTest::mouseClick(W(form.Cmdスタート), Qt::LeftButton);
  EXPECT_EQ(form.Text1[0].Text.get(), "数Ｈ");
  EXPECT_EQ(W(form.Text1[0])->text(), QStringLiteral("数Ｈ"));
}

TEST_F(Input, EnterOnTheFocusedButtonPressesIt) {
  form.hito[0].Left = 5000;
  QTest::keyClick(W(form.Cmdスタート), Qt::Key_Return);
  EXPECT_EQ(form.hito[0].Left.get(), 3700.0f);
}

// Keyboard use is safe: disabling the focused start button must not hand the focus to Exit.
TEST_F(Input, KeyboardRideKeepsTheFocusOffExitAndGivesItBack) {
  ASSERT_EQ(window.focusWidget(), W(form.Cmdスタート));
  bool focusOnExit = false;
  bool pressedSpace = false;
  toolkit.onPass = [&] {
    focusOnExit = focusOnExit || window.focusWidget() == W(form.Cmd終了);
    if (!pressedSpace && window.focusWidget()) {
      pressedSpace = true;  // a second Space from the learner, mid-ride
      QTest::keyClick(window.focusWidget(), Qt::Key_Space);
    }
  };
  QTest::keyClick(W(form.Cmdスタート), Qt::Key_Space);
  EXPECT_TRUE(pressedSpace);
  EXPECT_FALSE(focusOnExit);
  EXPECT_EQ(form.Cmdスタート.Caption.get(), "もう１度");  // the ride finished: nothing ended it
  EXPECT_EQ(window.focusWidget(), W(form.Cmdスタート));
}

TEST_F(Input, NextKeepsTheFocusThroughTheStepsAndHandsItBackAtTheEnd) {
  W(form.Cmd順次)->setFocus();
  int presses = 0;
  toolkit.onPass = [&] {
    if (presses == 0) {
      EXPECT_NE(window.focusWidget(), W(form.Cmd終了));
      W(form.Cmd次)->setFocus();  // the learner tabs to Next once
    }
    ASSERT_EQ(window.focusWidget(), W(form.Cmd次)) << "after " << presses << " presses";
    ++presses;
    QTest::keyClick(W(form.Cmd次), Qt::Key_Space);
  };
  QTest::keyClick(W(form.Cmd順次), Qt::Key_Space);
  EXPECT_EQ(presses, 24);
  EXPECT_TRUE(W(form.Cmd次)->isHidden());
  EXPECT_EQ(window.focusWidget(), W(form.Cmd順次));
}

TEST_F(Input, ClosingAtRestClosesWithoutEndingFromAHandler) {
  EXPECT_NO_THROW(window.close());
  EXPECT_FALSE(window.isVisible());
}

// Its window is made while the leak checker looks away, as the skipped unwinding strands Qt's own references.
class InputEndedMidRide : private ThrowingThroughQt, public WindowFixture {};

TEST_F(InputEndedMidRide, ClosingDuringARideEndsTheProgram) {
  toolkit.onPass = [&] {
    if (form.Label3.Caption.get() == " 3 ") window.close();
  };
  EXPECT_THROW(QTest::mouseClick(W(form.Cmdスタート), Qt::LeftButton), ProgramEnded);
  EXPECT_EQ(form.Label3.Caption.get(), " 3 ");
}

}  // namespace
