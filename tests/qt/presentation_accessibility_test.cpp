// What a screen reader reaches of the program's window: from the application down to every control, shown where
// it is drawn, and the focus announced from the window on the screen; where the view hosts the lesson, the scene
// and the keys of presentation mode told by the view.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "frontends/qt/time_bar_widget.h"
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
      if (top->object() == &program.Bar()) continue;  // the teacher's bar, a companion beside the lesson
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

// As opened, in presentation mode, and back: the lesson window itself, or the view where it is scaled.
enum class State { AsOpened, Presenting, Back };
const State kStates[] = {State::AsOpened, State::Presenting, State::Back};
const char* Name(State state) {
  return state == State::AsOpened ? "as opened" : state == State::Presenting ? "presenting" : "back";
}

TEST_F(PresentationAccessibility, TheWindowOnTheScreenHoldsEveryControlWhereItIsDrawn) {
  for (State state : kStates) {
    SCOPED_TRACE(Name(state));
    if (state == State::Presenting) EnterPresentation();
    if (state == State::Back) LeavePresentation();
    ExpectEveryControlWhereItIsDrawn();
  }
}

// At its own size the lesson window announces the learner's moves itself. Where the view hosts it, Qt still
// announces them from the lesson window's hidden window too: the view's word comes last.
TEST_F(PresentationAccessibility, TheLearnersMovesAreAnnouncedFromTheWindowOnTheScreen) {
  QCheckBox* const h = window.WidgetOf(form.Check[2]);
  for (State state : kStates) {
    SCOPED_TRACE(Name(state));
    if (state == State::Presenting) EnterPresentation();
    if (state == State::Back) LeavePresentation();
    struct Move {
      const char* what;
      QAccessible::Event heard;
      std::function<void()> make;
      std::function<QString()> name;  // of the element the move is about
    };
    const Move moves[] = {
        {"Tab", QAccessible::Focus, [&] { Press(Qt::Key_Tab); }, [&] { return window.focusWidget()->accessibleName(); }},
        {"Space on H", QAccessible::StateChanged,
         [&] {
           h->setFocus(Qt::TabFocusReason);
           Press(Qt::Key_Space);
         },
         [] { return QStringLiteral("H"); }},
    };
    for (const Move& move : moves) {
      SCOPED_TRACE(move.what);
      Announcements told;
      move.make();
      QApplication::processEvents();
      const std::vector<Announcement> heard = told.Of(move.heard);
      ASSERT_FALSE(heard.empty()) << "not announced";
      EXPECT_EQ(heard.back().name, move.name());
      for (std::size_t i = Scaled() ? heard.size() - 1 : 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].window, Shown().windowHandle()) << heard[i].name.toStdString() << " announced from another window";
        EXPECT_EQ(heard[i].topLevel, &Shown()) << heard[i].name.toStdString() << " announced under another window";
      }
    }
  }
}

// The lesson's announcements (here a tick, which may untick other boxes) come from the window on the screen too:
// from the lesson window itself, or from the notice's stand-in in the view.
TEST_F(PresentationAccessibility, TheLessonsAnnouncementsComeFromTheWindowOnTheScreen) {
  const QPointF boxes[] = {{36, 448}, {96, 448}, {36, 448}};  // W, -W, W again
  const QString words[] = {QStringLiteral("選んだ線: W。"), QStringLiteral("選んだ線: W、-W。"),
                           QStringLiteral("選んだ線: -W。")};
  int at = 0;
  for (State state : kStates) {
    SCOPED_TRACE(Name(state));
    if (state == State::Presenting) EnterPresentation();
    if (state == State::Back) LeavePresentation();
    Announcements told;
    Click(boxes[at]);
    QApplication::processEvents();
    const std::vector<Announcement> heard = told.Announced();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].words, words[at]);
    EXPECT_EQ(heard[0].window, Shown().windowHandle());
    EXPECT_EQ(heard[0].topLevel, &Shown());
    ++at;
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
