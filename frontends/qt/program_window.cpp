// Moves the lesson window between a window of its own and the view that scales it, keeping the focus on the
// learner's control: the switch may come in the middle of a ride, inside its event processing.
#include "frontends/qt/program_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "frontends/qt/announce.h"
#include "frontends/qt/beside.h"
#include "frontends/qt/fit.h"
#include "frontends/qt/hosted_accessibility.h"
#include "frontends/qt/lesson_window.h"
#include "frontends/qt/record_panel.h"

namespace binding {

namespace {

const QString kHowToPresent =
    QStringLiteral("F11 で全画面表示（プレゼンテーションモード）になり、F11 か Esc で元の大きさに戻ります。");

QScreen* ScreenOf(const QWidget& widget) {
  QScreen* screen = widget.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

ProgramWindow::ProgramWindow(LessonWindow& lesson)
    : lesson_(lesson), view_(lesson), follower_(lesson.Form(), [this] {
        if (panel_) panel_->FollowerChanged();
      }),
      letterboxControl_(new QPushButton(QStringLiteral("表とグラフ"), &view_)) {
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

  // The companion: held by the lesson window too, so F2 works wherever the lesson's focus is, and from the panel.
  panelKey_ = std::make_unique<QShortcut>(QKeySequence(Qt::Key_F2), &lesson_);
  panelKey_->setContext(Qt::ApplicationShortcut);
  panelKey_->setAutoRepeat(false);  // a held F2 opens the panel once, not open, shut, open, ...
  connect(panelKey_.get(), &QShortcut::activated, this, &ProgramWindow::TogglePanel);
  // Clicked with the mouse only: the lesson's keyboard focus and tab order stay the lesson's own.
  letterboxControl_->setFocusPolicy(Qt::NoFocus);
  // Dim on the dark letterbox, so that it does not draw the class's eyes from the lesson; bright under the pointer.
  letterboxControl_->setStyleSheet(QStringLiteral(
      "QPushButton { color: #3c3c3c; background: #202020; border: 1px solid #3c3c3c; padding: 4px 10px; }"
      "QPushButton:hover { color: #e0e0e0; background: #404040; border-color: #909090; }"));
  letterboxControl_->hide();
  connect(letterboxControl_, &QPushButton::clicked, this, &ProgramWindow::TogglePanel);
  view_.SetLetterboxControl(letterboxControl_);
}

RecordPanel& ProgramWindow::Panel() {
  if (!panel_) {
    panel_ = std::make_unique<RecordPanel>(follower_);
    // Closed from the panel itself: in presentation mode the lesson takes the whole screen again.
    panel_->SetClosedHandler([this] { view_.Dock(nullptr); });
  }
  return *panel_;
}

ProgramWindow::~ProgramWindow() {
  lesson_.SetDescribedHandler({});
  lesson_.SetAnnounceHandler({});
  view_.Dock(nullptr);
  view_.SetLetterboxControl(nullptr);
  if (panel_) {
    panel_->SetClosedHandler({});
    // Docked, the panel is the view's child: taken back first, so that only its owner deletes it.
    panel_->setParent(nullptr);
  }
}

bool ProgramWindow::PanelOpen() const { return panel_ && !panel_->isHidden(); }

void ProgramWindow::TogglePanel() {
  if (PanelOpen()) {
    panel_->hide();
    view_.Dock(nullptr);
    return;
  }
  PlacePanel();
}

// Full screen, the panel is docked in the view and takes its share of the screen; otherwise a window of its own
// beside the shown window, on that window's screen.
void ProgramWindow::PlacePanel() {
  RecordPanel& panel = Panel();
  if (presenting_) {
    if (panel.parentWidget() != &view_) panel.setParent(&view_);
    // A landscape screen gives it a tall strip at the side, a portrait one a wide strip below.
    const QSize screen = ScreenOf(view_)->geometry().size();
    panel.StackGraphBelowTable(screen.width() >= screen.height());
    view_.Dock(&panel);
    return;
  }
  view_.Dock(nullptr);
  panel.StackGraphBelowTable(false);
  if (panel.parentWidget()) panel.setParent(nullptr, Qt::Window);
  panel.setAttribute(Qt::WA_ShowWithoutActivating);
  QWidget& shown = Shown();
  const QRect area = ScreenOf(shown)->availableGeometry();
  // The frame the window manager adds, as the lesson's window has it.
  const QMargins frame(shown.geometry().left() - shown.frameGeometry().left(),
                       shown.geometry().top() - shown.frameGeometry().top(),
                       shown.frameGeometry().right() - shown.geometry().right(),
                       shown.frameGeometry().bottom() - shown.geometry().bottom());
  const QSize wanted = panel.sizeHint().expandedTo(QSize(760, 479)) +
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  // Side by side where the screen allows, the lesson moved over if need be: the panel never covers the lesson.
  const PairPlace pair = PlacePair(shown.frameGeometry(), wanted, area);
  if (pair.otherTopLeft != shown.frameGeometry().topLeft()) shown.move(pair.otherTopLeft);
  const QRect outer = pair.placed;
  panel.resize(outer.size().shrunkBy(frame));
  panel.move(outer.topLeft());
  panel.show();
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
    if (PanelOpen()) PlacePanel();
    view_.Focus(focus);
  } else if (normalScale_ < 1.0) {
    view_.ShowReduced(normalScale_);
    if (PanelOpen()) PlacePanel();
    view_.Focus(focus);
  } else {
    view_.Release();
    // Hidden and shown again: the embedding left it shown in name only.
    lesson_.hide();
    lesson_.move(normalPlace_);
    lesson_.show();
    lesson_.activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    if (PanelOpen()) PlacePanel();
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
