// Moves the lesson window between a window of its own and the view that scales it, keeping the focus on the
// learner's control: the switch may come in the middle of a ride, inside its event processing.
#include "frontends/qt/program_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

#include "frontends/qt/announce.h"
#include "frontends/qt/fit.h"
#include "frontends/qt/hosted_accessibility.h"
#include "frontends/qt/lesson_window.h"

namespace binding {

namespace {

const QString kHowToPresent =
    QStringLiteral("F11 で全画面表示（プレゼンテーションモード）になり、F11 か Esc で元の大きさに戻ります。");

QScreen* ScreenOf(const QWidget& widget) {
  QScreen* screen = widget.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

ProgramWindow::ProgramWindow(LessonWindow& lesson) : lesson_(lesson), view_(lesson) {
  lesson_.setAccessibleDescription(kHowToPresent);
  view_.setAccessibleDescription(kHowToPresent);
  lesson_.SetDescribedHandler([this] { DescribeScene(); });
  DescribeScene();
  // Where the view hosts the lesson, from the notice's stand-in in the view: the lesson's own window is hidden.
  lesson_.SetAnnounceHandler([this](const QString& words) {
    Announce(lesson_.NoticeElement(), words, HostedStandIn(view_, lesson_.NoticeElement()));
  });

  // Application-wide, and held by the lesson window, which is shown in both states: the focus may be on one of
  // its controls while the view is the window on the screen.
  toggle_ = std::make_unique<QShortcut>(QKeySequence(Qt::Key_F11), &lesson_);
  toggle_->setContext(Qt::ApplicationShortcut);
  connect(toggle_.get(), &QShortcut::activated, this, &ProgramWindow::TogglePresentation);
  leave_ = std::make_unique<QShortcut>(QKeySequence(Qt::Key_Escape), &lesson_);
  leave_->setContext(Qt::ApplicationShortcut);
  leave_->setEnabled(false);
  connect(leave_.get(), &QShortcut::activated, this, [this] {
    if (presenting_) TogglePresentation();
  });
}

ProgramWindow::~ProgramWindow() {
  lesson_.SetDescribedHandler({});
  lesson_.SetAnnounceHandler({});
}

// The lesson's own size where it fits the screen's free area: the lesson window itself. Otherwise reduced to fit
// in the view, never off-screen.
void ProgramWindow::Open() {
  normalScale_ = NormalScale(QSizeF(lesson_.size()), QSizeF(ScreenOf(lesson_)->availableGeometry().size()));
  if (normalScale_ >= 1.0) {
    normalScale_ = 1.0;
    lesson_.Open();
    return;
  }
  lesson_.Load();
  view_.Host();
  view_.ShowReduced(normalScale_);
  view_.Focus(nullptr);
  lesson_.FocusFirst();
}

void ProgramWindow::TogglePresentation() {
  // The control the learner is on, or the lesson window itself where the focus rests during a ride.
  QWidget* focus = lesson_.focusWidget();
  presenting_ = !presenting_;
  leave_->setEnabled(presenting_);
  if (presenting_) {
    if (!view_.Hosting()) {
      normalPlace_ = lesson_.pos();
      view_.Host();
    }
    view_.ShowFullScreen();
    view_.Focus(focus);
  } else if (normalScale_ < 1.0) {
    view_.ShowReduced(normalScale_);
    view_.Focus(focus);
  } else {
    view_.Release();
    // Hidden and shown again: the embedding left it shown in name only.
    lesson_.hide();
    lesson_.move(normalPlace_);
    lesson_.show();
    lesson_.activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
  }
}

qreal ProgramWindow::Scale() const { return view_.Hosting() ? view_.Scale() : 1.0; }

QWidget& ProgramWindow::Shown() {
  if (view_.Hosting()) return view_;
  return lesson_;
}

void ProgramWindow::DescribeScene() {
  view_.DescribeScene(lesson_.SceneElement()->accessibleName(), lesson_.SceneElement()->accessibleDescription());
}

}  // namespace binding
