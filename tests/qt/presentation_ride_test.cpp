// Presentation mode switched on and off in the middle of either ride, with Qt's own event processing as the
// program runs it: the ride goes on to its end, the focus stays on the learner's control, and closing the window
// still ends the program during a ride and simply closes it at rest.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "frontends/qt/qt_toolkit.h"
#include "tests/qt/program_fixture.h"
#include "tests/support/learner_passes.h"

namespace {

using testing_support::ClickAt;
using testing_support::CounterOnScreen;
using testing_support::RideWithLearner;

// A key of the learner's keyboard, sent to the window that has the keyboard's focus, as the window system sends it.
void Key(Qt::Key key) {
  QWindow* focused = QGuiApplication::focusWindow();
  ASSERT_NE(focused, nullptr) << "no window has the keyboard's focus";
  QTest::keyClick(focused, key);
}

QPointF CentreOf(const QWidget* control) { return QRectF(control->geometry()).center(); }

class RideThroughPresentation : public testing::Test {
 protected:
  RideThroughPresentation() {
    toolkit.SetBeforeEvents([this] { window.DescribeScene(); });
    program.Open();
    QApplication::processEvents();
  }

  // Clicks a start button where it is drawn, and lets the learner act at every pass of the ride's event
  // processing until the ride is over: the whole ride runs inside the click.
  void Ride(const toolkit::CommandButton& start, const std::function<void()>& learner) {
    RideWithLearner([&] { ClickAt(program, CentreOf(window.WidgetOf(start))); }, learner);
  }
  [[nodiscard]] bool FocusWindowIsShown() { return QGuiApplication::focusWindow() == program.Shown().windowHandle(); }

  // A clock that moves a millisecond at every reading: a ride takes a few thousand passes, not 6.3 s.
  std::uint32_t ticks = 0;
  binding::QtToolkit toolkit{[this] { return ++ticks; }};
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
  binding::ProgramWindow program{window};
};

// Started by a click in the normal window, the continuous ride goes full screen at frame 450 and back at 700.
TEST_F(RideThroughPresentation, ContinuousRideGoesOnThroughF11AndEscape) {
  QWidget* const normal = &program.Shown();
  int stage = 0, atF11 = 0, atEscape = 0;
  bool presenting = false, back = false;
  Ride(form.Cmdスタート, [&] {
    const int counter = CounterOnScreen(form);
    if (stage == 0 && counter >= 450) {
      atF11 = counter;
      Key(Qt::Key_F11);
      ++stage;
    } else if (stage == 1) {
      // The focus rests on the lesson window during the ride, as before the switch.
      presenting = program.Presenting() && &program.Shown() == &program.View() && FocusWindowIsShown() &&
                   window.focusWidget() == &window;
      ++stage;
    } else if (stage == 2 && counter >= 700) {
      atEscape = counter;
      Key(Qt::Key_Escape);
      ++stage;
    } else if (stage == 3) {
      back = !program.Presenting() && &program.Shown() == normal && FocusWindowIsShown() &&
             window.focusWidget() == &window;
      ++stage;
    }
  });
  ASSERT_EQ(stage, 4) << "the ride ended before the keys were pressed";
  EXPECT_TRUE(presenting) << "at frame " << atF11;
  EXPECT_TRUE(back) << "at frame " << atEscape;
  EXPECT_LT(atF11, atEscape);  // frames ran in presentation mode
  EXPECT_EQ(CounterOnScreen(form), 1007);
  EXPECT_EQ(form.Cmdスタート.Caption.get(), "もう１度");
  // The focus goes back to the button the ride started from, as after any ride.
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Cmdスタート));
}

// Started by a click, each step of the stepwise ride released by Space on 次, which keeps the keyboard's focus
// through F11 at step 3, F11 again at step 6, and F11 at step 20 after which the ride ends full screen.
TEST_F(RideThroughPresentation, StepwiseRideKeepsTheFocusOnNextThroughEverySwitch) {
  QWidget* const normal = &program.Shown();
  QPushButton* const next = window.WidgetOf(form.Cmd次);
  const std::vector<int> switchBefore{2, 5, 19};
  int steps = 0, switched = -1;
  std::string releasedAt;
  std::vector<std::string> wrong;
  Ride(form.Cmd順次, [&] {
    if (next->isHidden() || !next->isEnabled() || form.Label3.Caption.get() == releasedAt) return;
    if (std::find(switchBefore.begin(), switchBefore.end(), steps) != switchBefore.end() && switched != steps) {
      Key(Qt::Key_F11);
      switched = steps;
      return;  // the next pass presses 次
    }
    const bool presenting = (steps >= 2 && steps < 5) || steps >= 19;
    if (program.Presenting() != presenting) wrong.push_back("presentation mode at step " + std::to_string(steps));
    if (window.focusWidget() != next) wrong.push_back("the focus off 次 at step " + std::to_string(steps));
    if (!FocusWindowIsShown()) wrong.push_back("the keyboard off the shown window at step " + std::to_string(steps));
    releasedAt = form.Label3.Caption.get();
    Key(Qt::Key_Space);
    ++steps;
  });
  for (const std::string& what : wrong) ADD_FAILURE() << what;
  EXPECT_EQ(steps, 24);
  EXPECT_EQ(form.Cmd順次.Caption.get(), "１秒毎　もう１度");
  EXPECT_TRUE(next->isHidden());
  EXPECT_TRUE(program.Presenting());
  Key(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(program.Presenting());
  EXPECT_EQ(&program.Shown(), normal);
  EXPECT_TRUE(FocusWindowIsShown());
  EXPECT_EQ(window.focusWidget(), window.WidgetOf(form.Cmd順次));  // where the hidden 次 hands the focus back
}

enum class Moment { AtRest, InAStep };

// Closes the window on the screen, after presentation mode and back or in it. Ends the process either way.
[[noreturn]] void CloseAfterPresentation(bool presenting, Moment moment) {
  binding::QtToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonWindow window(form, toolkit);
  binding::ProgramWindow program(window);
  program.Open();
  program.TogglePresentation();
  if (!presenting) program.TogglePresentation();
  if (moment == Moment::InAStep) QTimer::singleShot(0, [&] { window.WidgetOf(form.Cmd順次)->click(); });
  QTimer::singleShot(300, [&] {
    std::fprintf(stderr, "closing inside a handler: %d\n", window.HandlerRunning());
    program.Shown().windowHandle()->close();
  });
  QTimer::singleShot(20000, [] {
    std::fprintf(stderr, "still running after the close\n");
    std::_Exit(3);
  });
  const int status = QApplication::exec();
  std::fprintf(stderr, "the program's event loop ended with %d\n", status);
  std::exit(status == 0 ? 0 : 4);
}

TEST(CloseAfterPresentationDeathTest, AtRestTheNormalWindowCloses) {
  EXPECT_EXIT(CloseAfterPresentation(false, Moment::AtRest), testing::ExitedWithCode(0),
              "closing inside a handler: 0\nthe program's event loop ended with 0\n$");
}

TEST(CloseAfterPresentationDeathTest, AtRestPresentationModeCloses) {
  EXPECT_EXIT(CloseAfterPresentation(true, Moment::AtRest), testing::ExitedWithCode(0),
              "closing inside a handler: 0\nthe program's event loop ended with 0\n$");
}

// The marker must be the last words: nothing of the ride may run after the end.
TEST(CloseAfterPresentationDeathTest, DuringARideTheNormalWindowsCloseEndsTheProgram) {
  EXPECT_EXIT(CloseAfterPresentation(false, Moment::InAStep), testing::ExitedWithCode(0),
              "closing inside a handler: 1\n$");
}

TEST(CloseAfterPresentationDeathTest, DuringARideClosingPresentationModeEndsTheProgram) {
  EXPECT_EXIT(CloseAfterPresentation(true, Moment::InAStep), testing::ExitedWithCode(0),
              "closing inside a handler: 1\n$");
}

}  // namespace
