// What assistive technology reads: names of the controls, and a scene description kept current
// when the lesson waits for the learner.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QEventLoop>
#include <QTimer>

#include "tests/qt/window_fixture.h"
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

// Not re-announced at every 10 ms frame: the description changes when the ride is over.
TEST_F(Accessibility, ContinuousRideIsDescribedAtItsEndNotPerFrame) {
  const QString atRest = Read(window.SceneElement(), QAccessible::Description);
  bool changedDuringRide = false;
  toolkit.onPass = [&] { changedDuringRide |= Read(window.SceneElement(), QAccessible::Description) != atRest; };
  form.Check[0].Value = 1;
  QTest::mouseClick(W(form.Cmdスタート), Qt::LeftButton);
  EXPECT_FALSE(changedDuringRide);
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Description),
            QStringLiteral("人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。選んだ線: W。"));
  EXPECT_EQ(Read(window.TimeDisplayElement(), QAccessible::Name), QStringLiteral("時間 25 秒"));
}

// With Qt's own event processing, as the program runs: each stop of the stepwise ride is described.
TEST(AccessibilityStepwise, EveryStopIsDescribedBeforeTheLessonWaits) {
  binding::QtToolkit toolkit;
  Form1 form(toolkit);
  binding::LessonWindow window(form, toolkit);
  toolkit.SetBeforeWaiting([&window] { window.DescribeScene(); });
  window.Open();
  form.Check[2].Value = 1;
  form.Check1.Value = 1;

  QStringList described;
  QTimer stepper;
  stepper.setInterval(2);
  QObject::connect(&stepper, &QTimer::timeout, [&] {
    QPushButton* next = window.WidgetOf(form.Cmd次);
    if (next->isHidden() || !next->isEnabled()) return;
    described << Read(window.SceneElement(), QAccessible::Description);
    next->click();
  });
  QEventLoop loop;
  QTimer::singleShot(0, [&] {
    stepper.start();
    window.WidgetOf(form.Cmd順次)->click();  // returns when the ride is over
    loop.quit();
  });
  loop.exec();

  ASSERT_EQ(described.size(), 24);
  EXPECT_EQ(described[0], QStringLiteral("人はエスカレーターで上っています。高さは 20 cm、残りは 480 cm です。時間 1 秒。選んだ線: H（数値あり）。"));
  EXPECT_EQ(described[23], QStringLiteral("人はエスカレーターで上っています。高さは 480 cm、残りは 20 cm です。時間 24 秒。選んだ線: H（数値あり）。"));
  EXPECT_EQ(Read(window.SceneElement(), QAccessible::Description),
            QStringLiteral("人はエスカレーターの上に着きました。高さは 500 cm です。時間 25 秒。選んだ線: H（数値あり）。"));
  EXPECT_EQ(Read(window.WidgetOf(form.Text1[0]), QAccessible::Name), QStringLiteral("500"));
}

}  // namespace
