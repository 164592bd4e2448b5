// The learner's clicks and keys through the binding: which reach the handlers, and where the focus goes.
#include <QClipboard>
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

// The ride moves a box the learner is typing in: the box is written again with the text it holds, and the
// learner's cursor stays where it was.
TEST_F(Input, MovingABoxLeavesTheLearnersCursorAlone) {
  QLineEdit* box = W(form.Text1[0]);
  box->setFocus();
  QTest::keyClicks(box, "12");
  box->setCursorPosition(1);
  form.Text1[0].Top = 6000;
  form.Text1[0].Left = 4500;
  EXPECT_EQ(box->geometry().topLeft(), QPoint(300, 400));  // 15 twips a pixel: the move reached the widget
  EXPECT_EQ(box->cursorPosition(), 1);
  QTest::keyClicks(box, "5");
  EXPECT_EQ(box->text(), QStringLiteral("数5Ｈ12"));
}

// A page pasted over and over: the box keeps a short line, keeps no record of the pastes, and still takes typing.
TEST_F(Input, PastedPagesLeaveTheBoxBoundedAndTypable) {
  QLineEdit* box = W(form.Text1[0]);
  box->setFocus();
  for (int paste = 0; paste < 3; ++paste) {
    QApplication::clipboard()->setText(QString(200000, QChar(u'0' + paste)));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box->text(), QString(32, QChar(u'0' + paste)));
    EXPECT_EQ(form.Text1[0].Text.get(), std::string(32, static_cast<char>('0' + paste)));
    EXPECT_FALSE(box->isUndoAvailable()) << "the box keeps a record of paste " << paste;
  }
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, "12");
  EXPECT_EQ(form.Text1[0].Text.get(), "12");
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClicks(box, "5");  // the cursor stays where the learner put it
  EXPECT_EQ(box->text(), QStringLiteral("152"));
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

// The keyboard alone, through real key events: Tab to １秒毎スタート, press it, then press 次 at every stop
// with the key that started the ride. Twice, as the first ride and a later one used to differ.
class KeyboardStepwise : public WindowFixture, public testing::WithParamInterface<Qt::Key> {
 protected:
  void Press(Qt::Key key) { QTest::keyClick(window.focusWidget(), key); }
  // Tabs on from the focused control until the focus reaches the target, at most once round the window.
  void TabTo(QWidget* target) {
    for (int i = 0; i < 16 && window.focusWidget() != target; ++i) Press(Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), target);
  }
};

TEST_P(KeyboardStepwise, EveryStopWaitsWithTheFocusOnNext) {
  const Qt::Key key = GetParam();
  QPushButton* next = W(form.Cmd次);
  for (int ride = 1; ride <= 2; ++ride) {
    SCOPED_TRACE(testing::Message() << "ride " << ride);
    int presses = 0;
    toolkit.onPass = [&] {
      if (!next->isVisible() || !next->isEnabled()) return;
      ASSERT_EQ(window.focusWidget(), next) << "at stop " << presses + 1;
      if (presses == 4) {  // a Tab at a stop moves on to the W box, not to 終了
        Press(Qt::Key_Tab);
        ASSERT_EQ(window.focusWidget(), W(form.Check[0]));
        Press(Qt::Key_Backtab);
        ASSERT_EQ(window.focusWidget(), next);
      }
      ++presses;
      Press(key);
    };
    TabTo(W(form.Cmd順次));
    if (ride > 1) {
      Press(key);  // the press after a ride re-arms
      ASSERT_EQ(form.hito[0].Left.get(), 3700.0f);
      ASSERT_EQ(window.focusWidget(), W(form.Cmd順次));
    }
    Press(key);
    EXPECT_EQ(presses, 24);
    EXPECT_EQ(form.Label3.Caption.get(), " 25 ");
    EXPECT_TRUE(next->isHidden());
    EXPECT_EQ(window.focusWidget(), W(form.Cmd順次));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardStepwise, testing::Values(Qt::Key_Space, Qt::Key_Return),
                         [](const testing::TestParamInfo<Qt::Key>& info) {
                           return info.param == Qt::Key_Space ? "Space" : "Enter";
                         });

// A held Enter repeats its press while held, over several stops: 次 steps once for it, at the first press.
TEST_F(KeyboardStepwise, AHeldEnterStepsOnce) {
  QPushButton* next = W(form.Cmd次);
  int repeats = 0;
  std::string heldAt, releasedAt;
  toolkit.onPass = [&] {
    if (!next->isVisible() || !next->isEnabled()) return;
    if (heldAt.empty()) {
      heldAt = form.Label3.Caption.get();
      QTest::keyPress(next, Qt::Key_Return);
    } else if (repeats < 6) {
      ++repeats;
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), /*autorep=*/true);
      QApplication::sendEvent(next, &repeat);
    } else {
      if (releasedAt.empty()) {
        releasedAt = form.Label3.Caption.get();
        QTest::keyRelease(next, Qt::Key_Return);
      }
      next->click();  // on to the end of the ride
    }
  };
  TabTo(W(form.Cmd順次));
  Press(Qt::Key_Space);
  EXPECT_EQ(heldAt, " 1 ");
  EXPECT_EQ(releasedAt, " 2 ") << "the repeats of a held Enter stepped the ride on";
  EXPECT_EQ(form.Label3.Caption.get(), " 25 ");
}

// A learner who moves the focus away during a stop keeps it there: 次 takes the focus only when it was parked.
TEST_F(KeyboardStepwise, NextLeavesAFocusTheLearnerMovedAlone) {
  QPushButton* next = W(form.Cmd次);
  int stops = 0;
  toolkit.onPass = [&] {
    if (!next->isVisible() || !next->isEnabled()) return;
    if (++stops == 1) {
      ASSERT_EQ(window.focusWidget(), next);
      Press(Qt::Key_Tab);
    }
    ASSERT_EQ(window.focusWidget(), W(form.Check[0])) << "at stop " << stops;
    next->click();  // as a pointer would, without taking the focus
  };
  TabTo(W(form.Cmd順次));
  Press(Qt::Key_Space);
  EXPECT_EQ(stops, 24);
  EXPECT_EQ(window.focusWidget(), W(form.Check[0]));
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
