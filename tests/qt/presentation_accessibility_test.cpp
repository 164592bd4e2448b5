// What a screen reader reaches of the program's window: from the application down to every control, shown where
// it is drawn, and the focus announced from the window on the screen; where the view hosts the lesson, the scene
// and the keys of presentation mode told by the view.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "tests/qt/program_fixture.h"
#include "tests/support/announcements.h"
#include "window/scene_description.h"

namespace {

using namespace testing_support;

// The application's windows, as a screen reader lists them.
std::vector<QAccessibleInterface*> TopLevels() {
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  std::vector<QAccessibleInterface*> windows;
  for (int i = 0; i < application->childCount(); ++i) windows.push_back(application->child(i));
  return windows;
}

// The first element of that name (and role, unless NoRole) in a depth-first walk.
QAccessibleInterface* Find(QAccessibleInterface* from, const QString& name, QAccessible::Role role = QAccessible::NoRole) {
  if (!from) return nullptr;
  if ((role == QAccessible::NoRole || from->role() == role) && from->text(QAccessible::Name) == name) return from;
  for (int i = 0; i < from->childCount(); ++i)
    if (QAccessibleInterface* found = Find(from->child(i), name, role)) return found;
  return nullptr;
}

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

struct Control {
  QString name;
  QAccessible::Role role;
  QWidget* widget;
};

class PresentationAccessibility : public ProgramFixture {
 protected:
  std::vector<Control> Controls() {
    std::vector<Control> controls{
        {QStringLiteral("スタート"), QAccessible::Button, window.WidgetOf(form.Cmdスタート)},
        {QStringLiteral("１秒毎スタート"), QAccessible::Button, window.WidgetOf(form.Cmd順次)},
        {QStringLiteral("次"), QAccessible::Button, window.WidgetOf(form.Cmd次)},
        {QStringLiteral("終了"), QAccessible::Button, window.WidgetOf(form.Cmd終了)},
        {QStringLiteral("数値ＯＮ／ＯＦＦ"), QAccessible::CheckBox, window.WidgetOf(form.Check1)},
        {QStringLiteral("数Ｈ"), QAccessible::EditableText, window.WidgetOf(form.Text1[0])},
        {QStringLiteral("数-Ｈ"), QAccessible::EditableText, window.WidgetOf(form.Text1[1])},
    };
    for (const auto& box : form.Check) controls.push_back({QString::fromUtf8(box.layout.Caption), QAccessible::CheckBox,
                                                            window.WidgetOf(box)});
    return controls;
  }

  // The one window offered as shown is the window on the screen, and every control is found in it, shown or
  // hidden as on the screen, at the place where it is drawn (to a pixel where the lesson is scaled).
  void ExpectEveryControlWhereItIsDrawn() {
    QAccessibleInterface* shown = nullptr;
    for (QAccessibleInterface* top : TopLevels()) {
      if (top->state().invisible) continue;
      EXPECT_EQ(top->object(), &Shown()) << "a window offered as shown is not the one on the screen: "
                                         << top->text(QAccessible::Name).toStdString() << " at "
                                         << Text(top->rect());
      if (top->object() == &Shown()) shown = top;
    }
    ASSERT_NE(shown, nullptr) << "the window on the screen is not among the application's windows";
    EXPECT_EQ(shown->rect(), Shown().geometry());
    const int slack = Scaled() ? 1 : 0;
    for (const Control& control : Controls()) {
      SCOPED_TRACE(control.name.toStdString());
      QAccessibleInterface* found = Find(shown, control.name, control.role);
      ASSERT_NE(found, nullptr) << "not reached from the window on the screen";
      const bool hidden = control.widget->isHidden();
      EXPECT_EQ(static_cast<bool>(found->state().invisible), hidden);
      if (hidden) continue;
      // A check box tells the part that takes its clicks, box and caption: within it, most of it.
      const QRect drawn = OnScreen(control.widget->geometry());
      const QRect told = found->rect();
      EXPECT_TRUE(drawn.adjusted(-slack, -slack, slack, slack).contains(told) &&
                  3 * told.width() * told.height() >= drawn.width() * drawn.height())
          << "told " << Text(told) << ", drawn " << Text(drawn);
    }
  }
};

TEST_F(PresentationAccessibility, TheNormalWindowHoldsEveryControlWhereItIsDrawn) {
  if (program.Scale() != 1.0) GTEST_SKIP() << "the screen is too small for the lesson's own size";
  ExpectEveryControlWhereItIsDrawn();
  // Back from presentation mode, the same.
  EnterPresentation();
  LeavePresentation();
  ExpectEveryControlWhereItIsDrawn();
}

TEST_F(PresentationAccessibility, AFocusChangeIsAnnouncedFromTheNormalWindow) {
  if (program.Scale() != 1.0) GTEST_SKIP() << "the screen is too small for the lesson's own size";
  for (bool afterPresentation : {false, true}) {
    SCOPED_TRACE(afterPresentation ? "after presentation mode" : "as opened");
    if (afterPresentation) {
      EnterPresentation();
      LeavePresentation();
    }
    Announcements told;
    Press(Qt::Key_Tab);
    QApplication::processEvents();
    const std::vector<Announcement> focus = told.Of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty()) << "the move of the focus was not announced";
    EXPECT_EQ(focus.back().name, window.focusWidget()->accessibleName());
    for (const Announcement& a : focus) {
      EXPECT_EQ(a.window, Shown().windowHandle()) << a.name.toStdString() << " announced from another window";
      EXPECT_EQ(a.topLevel, &Shown()) << a.name.toStdString() << " announced under another window";
    }
  }
}

// Where the view hosts the lesson, the view tells what the picture shows, kept current, and how to leave.
TEST_F(PresentationAccessibility, TheViewTellsTheSceneAndTheKeys) {
  EnterPresentation();
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&View());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->state().invisible);
  EXPECT_TRUE(view->text(QAccessible::Description).contains(QStringLiteral("Esc")));
  const QString sceneName = QString::fromStdString(scene::SceneName());
  QAccessibleInterface* scene = Find(view, sceneName);
  ASSERT_NE(scene, nullptr) << "the view holds no element for the scene";
  EXPECT_EQ(scene->text(QAccessible::Description), QString::fromStdString(scene::SceneDescription(form)));
  EXPECT_NE(scene->text(QAccessible::Description).indexOf(QStringLiteral("線は選ばれていません")), -1);
  Click({36, 448});  // W
  ASSERT_EQ(form.Check[0].Value.get(), 1);
  EXPECT_NE(scene->text(QAccessible::Description).indexOf(QStringLiteral("選んだ線: W")), -1)
      << scene->text(QAccessible::Description).toStdString();
}

}  // namespace
