// What assistive technology reads: names of the controls, a scene description kept current whenever it is read,
// and announcements only at a ride's start and end, each stop and a change of the boxes.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTimer>
#include <functional>

#include "tests/qt/window_fixture.h"
#include "tests/support/announcements.h"
#include "tests/support/learner_passes.h"
#include "frontends/qt/qt_toolkit.h"
#include "window/scene_description.h"

namespace {

using namespace testing_support;

QString Read(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
  return element ? element->text(text) : QStringLiteral("<no interface>");
}

class Accessibility : public WindowFixture {};

TEST_F(Accessibility, ControlsAreNamedInJapanese) {
  EXPECT_EQ(Read(W(form.Cmdスタート), QAccessible::Name), QStringLiteral("スタート"));
  EXPECT_EQ(Read(W(form.Cmd順次), QAccessible::Name), QStringLiteral("１秒毎スタート"));
  EXPECT_EQ(Read(W(form.Cmd終了), QAccessible::Name), QStringLiteral("終了"));
  EXPECT_EQ(Read(W(form.Check[3]), QAccessible::Name), QStringLiteral("-H"));
  EXPECT_EQ(Read(W(form.Check1), QAccessible::Name), QStringLiteral("数値ＯＮ／ＯＦＦ"));
  EXPECT_EQ(Read(W(form.Text1[0]), QAccessible::Name), QStringLiteral("数Ｈ"));
  EXPECT_EQ(Read(W(form.Text1[1]), QAccessible::Description), QStringLiteral("残りの高さ（cm）"));
  EXPECT_EQ(Read(window.TimeDisplayElement(), QAccessible::Name), QStringLiteral("時間の表示は空です"));
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Name), QStringLiteral("エスカレーターの図"));
}

TEST_F(Accessibility, SceneAtRestSaysTheRiderIsAtTheFoot) {
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Description),
            QStringLiteral("人はエスカレーターの下の乗り口に立っています。時間の表示は空です。線は選ばれていません。"));
}

TEST_F(Accessibility, SceneElementsTakeNoFocusAndNoClicks) {
  EXPECT_EQ(window.SceneElement()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(window.childAt(420, 20), nullptr);  // the time display is painted; its element lets clicks through
  EXPECT_EQ(window.childAt(30, 20), W(form.Cmdスタート));
}

// The program's wiring over Qt's own event processing, with a clock that moves a millisecond at every reading:
// a ride takes a few thousand passes, not 6.3 s.
class SpokenRide : public testing::Test {
 protected:
  SpokenRide() {
    toolkit.SetBeforeEvents([this] { window.DescribeScene(); });
    window.Open();
    QApplication::processEvents();
  }

  // Lets the learner act at every pass of the ride's event processing; the whole ride runs inside the click.
  void Ride(const toolkit::CommandButton& start, const std::function<void()>& learner) {
    RideWithLearner([&] { QTest::mouseClick(window.WidgetOf(start), Qt::LeftButton); }, learner);
  }

  static QStringList Words(const std::vector<Announcement>& announced) {
    QStringList words;
    for (const Announcement& a : announced) words << a.words;
    return words;
  }

  std::uint32_t ticks = 0;
  binding::QtToolkit toolkit{[this] { return ++ticks; }};
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
};

// Read at second 3 the scene says second 3, and the time display is named so; announced are only the start, the
// box ticked on the way and the end, not one of the 626 frames.
TEST_F(SpokenRide, ContinuousRideIsCurrentWhenReadAndAnnouncedAtItsStartABoxAndItsEnd) {
  Announcements told;
  QString atThree, timeAtThree;
  bool ticked = false;
  Ride(form.Cmdスタート, [&] {
    if (form.Label3.Caption.get() == " 3 " && atThree.isEmpty()) {
      atThree = Read(window.SceneElement(), QAccessible::Description);
      timeAtThree = Read(window.TimeDisplayElement(), QAccessible::Name);
    }
    if (form.Label3.Caption.get() == " 10 " && !ticked) {
      ticked = true;
      QTest::mouseClick(window.WidgetOf(form.Check[0]), Qt::LeftButton);
    }
  });
  EXPECT_TRUE(atThree.startsWith(QStringLiteral("人はエスカレーターで上っています。高さは "))) << atThree.toStdString();
  EXPECT_TRUE(atThree.endsWith(QStringLiteral("時間 3 秒。線は選ばれていません。"))) << atThree.toStdString();
  EXPECT_EQ(timeAtThree, QStringLiteral("時間 3 秒"));
  ASSERT_TRUE(ticked);
  EXPECT_EQ(Words(told.Announced()),
            QStringList({QStringLiteral("人が上り始めました。"), QStringLiteral("選んだ線: W。"),
                         QStringLiteral("人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。")}));
  for (const Announcement& a : told.Announced()) EXPECT_EQ(a.window, window.windowHandle());
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Description),
            QStringLiteral("人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。選んだ線: W。"));
  EXPECT_EQ(Read(window.TimeDisplayElement(), QAccessible::Name), QStringLiteral("時間 25 秒"));

  // The re-arm changes the description, and announces nothing: the pressed button's caption says it.
  QTest::mouseClick(window.WidgetOf(form.Cmdスタート), Qt::LeftButton);
  EXPECT_EQ(told.Announced().size(), 3u);
  EXPECT_EQ(Read(window.TimeDisplayElement(), QAccessible::Name), QStringLiteral("時間の表示は空です"));
}

// Each stop of the stepwise ride is described before the lesson waits and announced once, and so is the end.
TEST_F(SpokenRide, EveryStopIsDescribedAndAnnouncedOnce) {
  QTest::mouseClick(window.WidgetOf(form.Check[2]), Qt::LeftButton);
  QTest::mouseClick(window.WidgetOf(form.Check1), Qt::LeftButton);
  Announcements told;
  QStringList described;
  Ride(form.Cmd順次, [&] {
    QPushButton* next = window.WidgetOf(form.Cmd次);
    if (next->isHidden() || !next->isEnabled()) return;
    described << Read(window.SceneElement(), QAccessible::Description);
    next->click();
  });

  ASSERT_EQ(described.size(), 24);
  EXPECT_EQ(described[0], QStringLiteral("人はエスカレーターで上っています。高さは 20 cm、残りは 480 cm です。時間 1 秒。選んだ線: H（数値あり）。"));
  EXPECT_EQ(described[23], QStringLiteral("人はエスカレーターで上っています。高さは 480 cm、残りは 20 cm です。時間 24 秒。選んだ線: H（数値あり）。"));
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Description),
            QStringLiteral("人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。選んだ線: H（数値あり）。"));
  EXPECT_EQ(Read(window.WidgetOf(form.Text1[0]), QAccessible::Name), QStringLiteral("500"));
  const QStringList heard = Words(told.Announced());
  ASSERT_EQ(heard.size(), 25) << heard.join(QLatin1Char('\n')).toStdString();
  for (int second = 1; second <= 24; ++second) {
    const QString stop = described[second - 1];
    EXPECT_EQ(heard[second - 1].toStdString(), stop.left(stop.indexOf(QStringLiteral("選んだ線"))).toStdString());
  }
  EXPECT_EQ(heard[24], QStringLiteral("人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。"));
}

// Ticking the numbers, which has no handler, is told at rest too.
TEST_F(SpokenRide, TheNumbersBoxIsAnnouncedAtRest) {
  Announcements told;
  QTest::mouseClick(window.WidgetOf(form.Check[2]), Qt::LeftButton);
  QTest::mouseClick(window.WidgetOf(form.Check1), Qt::LeftButton);
  EXPECT_EQ(Words(told.Announced()), QStringList({QStringLiteral("選んだ線: H。"), QStringLiteral("選んだ線: H（数値あり）。")}));
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Description),
            QStringLiteral("人はエスカレーターの下の乗り口に立っています。時間の表示は空です。選んだ線: H（数値あり）。"));
}

}  // namespace
