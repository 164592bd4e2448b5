// The teacher's control bar on the desktop, through real clicks and keys with Qt's own event processing: a pause
// held and resumed, a second back, a jump, each with H and its number shown and the 表とグラフ panel open; the
// bar beside the lesson, never over it; its names and keys.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

#include "frontends/qt/qt_toolkit.h"
#include "frontends/qt/record_panel.h"
#include "frontends/qt/time_bar_widget.h"
#include "tests/qt/program_fixture.h"

namespace {

using testing_support::ClickAt;
using testing_support::CounterOnScreen;
using timebar::Item;

QPointF CentreOf(const QWidget* control) { return QRectF(control->geometry()).center(); }

// A key as the window system sends it, to the window with the keyboard's focus.
void Key(Qt::Key key) {
  QWindow* focused = QGuiApplication::focusWindow();
  ASSERT_NE(focused, nullptr) << "no window has the keyboard's focus";
  QTest::keyClick(focused, key);
}

class TimeBarTest : public testing::Test {
 protected:
  TimeBarTest() {
    toolkit.SetBeforeEvents([this] { window.DescribeScene(); });
    program.Open();
    QApplication::processEvents();
    // H with its number, and the panel open: the record follows every control.
    QTest::mouseClick(window.WidgetOf(form.Check[2]), Qt::LeftButton);
    QTest::mouseClick(window.WidgetOf(form.Check1), Qt::LeftButton);
    QTest::keyClick(window.WidgetOf(form.Cmdスタート), Qt::Key_F2);
    QApplication::processEvents();
  }

  QAbstractButton& Button(Item item) { return program.Bar().Button(item); }
  void Click(Item item) { QTest::mouseClick(&Button(item), Qt::LeftButton); }
  // The whole seconds of the panel's table, its first column.
  std::vector<int> Rows() {
    QAbstractItemModel& model = *program.Panel().TableView().model();
    std::vector<int> rows;
    for (int r = 0; r < model.rowCount(); ++r) rows.push_back(model.index(r, 0).data().toInt());
    return rows;
  }
  static std::vector<int> UpTo(int last) {
    std::vector<int> rows;
    for (int s = 0; s <= last; ++s) rows.push_back(s);
    return rows;
  }
  // Clicks a start button where it is drawn, and lets the learner act at every pass of the ride's event
  // processing: the whole ride runs inside the click.
  void Ride(const toolkit::CommandButton& start, const std::function<void()>& learner) {
    QTimer pass;
    pass.setInterval(0);
    QObject::connect(&pass, &QTimer::timeout, learner);
    pass.start();
    ClickAt(program, CentreOf(window.WidgetOf(start)));
    pass.stop();
  }
  void ExpectHeightShown(int second) {
    EXPECT_EQ(form.Label3.Caption.get(), " " + std::to_string(second) + " ");
    EXPECT_EQ(form.Text1[0].Text.get(), std::to_string(20 * second));  // 数Ｈ beside its line
  }

  // A clock that moves a millisecond at every reading.
  std::uint32_t ticks = 0;
  binding::QtToolkit toolkit{[this] { return ++ticks; }};
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
  binding::ProgramWindow program{window};
};

// Paused by a click at about 3 s, held for a second of the clock, resumed by P: every frame once, in order, and
// outside the hold the ride keeps its 10 ms a frame.
TEST_F(TimeBarTest, PauseHoldAndResumeKeepThePace) {
  std::vector<int> counters;
  std::optional<std::uint32_t> heldFrom, heldTo, start;
  int heldCounter = 0;
  Ride(form.Cmdスタート, [&] {
    const int counter = CounterOnScreen(form);
    (void)toolkit.GetTickCount();  // the clock goes on while the ride is held, as a real one does
    if (!start) start = ticks;
    if (counters.empty() || counters.back() != counter) counters.push_back(counter);
    if (!heldFrom && ticks - *start >= 3000) {
      heldFrom = ticks;
      Click(Item::PauseResume);
      heldCounter = counter;
    } else if (heldFrom && !heldTo) {
      EXPECT_EQ(form.Status.State(), ride::RideState::Paused);
      if (counter != heldCounter) ADD_FAILURE() << "the ride moved while paused, to " << counter;
      EXPECT_EQ(Button(Item::PauseResume).text(), QStringLiteral("再開"));
      if (ticks - *heldFrom >= 1000) {
        heldTo = ticks;
        Key(Qt::Key_P);
      }
    }
  });
  ASSERT_TRUE(heldTo);
  const std::uint32_t ride = ticks - *start - (*heldTo - *heldFrom);
  EXPECT_NEAR(static_cast<double>(ride), 6260.0, 30.0);
  EXPECT_EQ(form.Status.State(), ride::RideState::Ended);
  EXPECT_EQ(Button(Item::PauseResume).text(), QStringLiteral("一時停止"));
  ASSERT_EQ(counters.size(), 626u);
  for (std::size_t i = 0; i < counters.size(); ++i) ASSERT_EQ(counters[i], 382 + static_cast<int>(i));
  EXPECT_EQ(form.Label3.Caption.get(), " 25 ");
  EXPECT_EQ(form.Cmdスタート.Caption.get(), "もう１度");
  EXPECT_EQ(Rows(), UpTo(25));
}

// At the stepwise stop of 10 s, １秒戻る (and Page Up, as a presenter's remote sends it) goes back a second; the
// slider jumps to 20; 次 goes on from there. The table holds the rows up to the second on screen.
TEST_F(TimeBarTest, StepBackAndJumpInAStepwiseRide) {
  int stage = 0;
  std::vector<int> rowsAt9, rowsAt20;
  Ride(form.Cmd順次, [&] {
    QApplication::processEvents();
    if (!testing_support::Clickable(form.Cmd次)) return;
    const int counter = CounterOnScreen(form);
    if (stage == 0 && counter == 632) {
      ExpectHeightShown(10);
      Click(Item::StepBack);
      ++stage;
    } else if (stage == 1 && counter == 607) {
      ExpectHeightShown(9);
      rowsAt9 = Rows();
      Key(Qt::Key_PageUp);
      ++stage;
    } else if (stage == 2 && counter == 582) {
      Key(Qt::Key_PageDown);  // on again, as 次 would
      ++stage;
    } else if (stage == 3 && counter == 607) {
      QSlider& slider = program.Bar().Slider();
      slider.setValue(20);  // as a click on the groove or a drag leaves it
      ++stage;
    } else if (stage == 4 && counter == 882) {
      ExpectHeightShown(20);
      EXPECT_EQ(program.Bar().Slider().value(), 20);
      rowsAt20 = Rows();
      ++stage;
    } else if (stage < 4 && counter > 632) {
      ADD_FAILURE() << "went on to " << counter << " at stage " << stage;
      return;
    }
    if (stage >= 5 || (stage == 0 && counter < 632)) QTest::mouseClick(window.WidgetOf(form.Cmd次), Qt::LeftButton);
  });
  EXPECT_EQ(stage, 5);
  EXPECT_EQ(rowsAt9, UpTo(9));
  EXPECT_EQ(rowsAt20, UpTo(20));
  EXPECT_EQ(Rows(), UpTo(25));
  EXPECT_EQ(form.Status.State(), ride::RideState::Ended);
}

// Paused in a continuous ride and taken to 20 s by the slider, then one second back by the arrow key: the scene,
// the numbers and the table as a ride stopped there; resumed, it rides on to the end.
TEST_F(TimeBarTest, JumpInAContinuousRide) {
  int stage = 0;
  std::vector<int> rowsAt20;
  Ride(form.Cmdスタート, [&] {
    const int counter = CounterOnScreen(form);
    if (stage == 0 && counter >= 500) {
      Key(Qt::Key_P);
      ++stage;
    } else if (stage == 1 && form.Status.State() == ride::RideState::Paused) {
      program.Bar().Slider().setValue(20);
      ++stage;
    } else if (stage == 2 && counter == 882) {
      ExpectHeightShown(20);
      rowsAt20 = Rows();
      Key(Qt::Key_Left);
      ++stage;
    } else if (stage == 3 && counter == 857) {
      ExpectHeightShown(19);
      Click(Item::PauseResume);
      ++stage;
    }
  });
  EXPECT_EQ(stage, 4);
  EXPECT_EQ(rowsAt20, UpTo(20));
  EXPECT_EQ(Rows(), UpTo(25));
}

// In a number box the arrows and letters are the learner's typing, not the bar's keys.
TEST_F(TimeBarTest, TypingInANumberBoxIsNotTakenByTheKeys) {
  int stage = 0;
  std::string typed;
  Ride(form.Cmdスタート, [&] {
    if (stage == 0 && CounterOnScreen(form) >= 500) {
      Key(Qt::Key_P);
      ++stage;
    } else if (stage == 1 && form.Status.State() == ride::RideState::Paused) {
      QLineEdit* box = window.WidgetOf(form.Text1[0]);
      box->setFocus(Qt::MouseFocusReason);
      const int held = CounterOnScreen(form);
      QTest::keyClicks(box, "pt");
      QTest::keyClick(box, Qt::Key_Left);
      QApplication::processEvents();
      EXPECT_EQ(form.Status.State(), ride::RideState::Paused);
      EXPECT_FALSE(form.Status.RealTime());
      EXPECT_EQ(CounterOnScreen(form), held);
      typed = form.Text1[0].Text.get();
      Click(Item::PauseResume);
      ++stage;
    }
  });
  EXPECT_EQ(stage, 2);
  EXPECT_NE(typed.find("pt"), std::string::npos) << typed;
}

// Beside the lesson, wholly on the screen, never over the lesson; every target at least 44 pixels; the names a
// screen reader reads.
TEST_F(TimeBarTest, BesideTheLessonWithNamesAndTargets) {
  binding::TimeBarWidget& bar = program.Bar();
  EXPECT_TRUE(bar.isVisible());
  if (program.Sharing()) {
    // The panel open on a screen without room for it beside the lesson: the screen shared as presentation mode
    // shares it, the bar in the letterbox, clear of the lesson.
    EXPECT_FALSE(bar.isWindow());
    EXPECT_FALSE(QRect(bar.mapToGlobal(QPoint(0, 0)), bar.size())
                     .intersects(testing_support::OnScreen(program, QRect(0, 0, 800, 479))));
  } else {
    EXPECT_TRUE(bar.isWindow());
    EXPECT_FALSE(bar.frameGeometry().intersects(program.Shown().frameGeometry()));
    EXPECT_TRUE(program.Shown().screen()->availableGeometry().contains(bar.frameGeometry()));
  }
  const QString names[] = {Button(Item::PauseResume).accessibleName(), Button(Item::StepBack).accessibleName(),
                           Button(Item::StepForward).accessibleName(), bar.Slider().accessibleName()};
  EXPECT_TRUE(names[0].contains(QStringLiteral("一時停止")));
  EXPECT_TRUE(names[1].contains(QStringLiteral("戻る")) && names[1].contains(QStringLiteral("秒")));
  EXPECT_TRUE(names[2].contains(QStringLiteral("進む")) && names[2].contains(QStringLiteral("秒")));
  EXPECT_TRUE(names[3].contains(QStringLiteral("秒")));
  for (Item item : timebar::kItems) {
    const QWidget* control = item == Item::GoTo ? static_cast<QWidget*>(&bar.Slider()) : &Button(item);
    EXPECT_GE(control->height(), 44);
    EXPECT_GE(control->width(), 44);
  }
  // At rest only the panel, full screen and 実時間 take a click.
  EXPECT_TRUE(Button(Item::Panel).isEnabled());
  EXPECT_FALSE(Button(Item::PauseResume).isEnabled());
  EXPECT_FALSE(bar.Slider().isEnabled());
  Click(Item::RealTime);
  EXPECT_TRUE(form.Status.RealTime());
  EXPECT_TRUE(Button(Item::RealTime).isChecked());
  Click(Item::Panel);  // closes the panel opened by the fixture
  EXPECT_FALSE(program.PanelOpen());
  EXPECT_FALSE(Button(Item::Panel).isChecked());
}

// The full-screen control says what a press of it would do: its name changes with presentation mode, whichever way
// the mode was entered or left (the fixture's open panel may already share the screen as presentation mode does).
TEST_F(TimeBarTest, TheFullScreenNameFollowsPresentationMode) {
  const auto nameFor = [](bool presenting) {
    return presenting ? QStringLiteral("全画面表示を終わる") : QStringLiteral("全画面表示");
  };
  const bool first = program.Presenting();
  EXPECT_EQ(Button(Item::FullScreen).accessibleName(), nameFor(first));
  Click(Item::FullScreen);
  ASSERT_EQ(program.Presenting(), !first);
  EXPECT_EQ(Button(Item::FullScreen).accessibleName(), nameFor(!first));
  program.TogglePresentation();  // as F11 does
  ASSERT_EQ(program.Presenting(), first);
  EXPECT_EQ(Button(Item::FullScreen).accessibleName(), nameFor(first));
}

}  // namespace
