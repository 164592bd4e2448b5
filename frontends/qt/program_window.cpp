// Moves the lesson window between a window of its own and the view that scales it, keeping the focus on the
// learner's control: the switch may come in the middle of a ride, inside its event processing.
#include "frontends/qt/program_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include "frontends/qt/announce.h"
#include "frontends/qt/beside.h"
#include "frontends/qt/fit.h"
#include "frontends/qt/frame.h"
#include "frontends/qt/frame_watch.h"
#include "frontends/qt/hosted_accessibility.h"
#include "frontends/qt/lesson_window.h"
#include "frontends/qt/record_panel.h"
#include "frontends/qt/time_bar_place.h"
#include "frontends/qt/time_bar_widget.h"
#include "record/panel_layout.h"
#include "window/form1.h"
#include "window/lesson_texts.h"
#include "window/time_bar.h"

namespace binding {

namespace {

const QString kHowToPresent = QString::fromStdString(lesson::TextOf(lesson::LessonText::HowToPresent));

QScreen* ScreenOf(const QWidget& widget) {
  QScreen* screen = widget.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

// A window's frame, or before the window manager has framed it (and with none), a title bar of the style's height.
QMargins ExpectedFrame(const QWidget& window) {
  const QMargins known = FrameOf(window);
  if (!known.isNull()) return known;
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

}  // namespace

ProgramWindow::ProgramWindow(LessonWindow& lesson)
    : lesson_(lesson), view_(lesson), follower_(lesson.Form(), [this] {
        if (panel_) panel_->FollowerChanged();
      }),
      bar_(std::make_unique<TimeBarWidget>(lesson.Form().Status,
                                           [this](timebar::Item item, int second) { UseBar(item, second); })) {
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
  // A window of its own beside the lesson that never takes the keyboard's focus from it; the view's child while
  // full screen.
  bar_->setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
  bar_->setAttribute(Qt::WA_ShowWithoutActivating);
  bar_->setWindowTitle(QString::fromUtf8(timebar::BarName().data(), static_cast<qsizetype>(timebar::BarName().size())));
  lesson_.Form().Status.SetChangeHandler([this] { SyncBar(); });
  AddBarKeys();
  // A window manager frames the windows after they are shown: the bar is placed again once the frames are known.
  for (QObject* window : {static_cast<QObject*>(&lesson_), static_cast<QObject*>(&view_),
                          static_cast<QObject*>(bar_.get())}) {
    window->installEventFilter(this);
  }
  // A frame may also come after the last move, with no event of Qt's.
  frameWatch_ = std::make_unique<FrameWatch>([this] { CheckBarFrames(); });
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (placed && (watched == &Shown() || watched == bar_.get())) CheckBarFrames();
  return QObject::eventFilter(watched, event);
}

bool ProgramWindow::BarIsAWindow() const { return !presenting_ && !bar_->parentWidget() && bar_->isVisible(); }

// Once the events at hand are delivered: the bar placed again where a frame is not the one it was placed by.
void ProgramWindow::CheckBarFrames() {
  if (replacePending_ || !BarIsAWindow()) return;
  replacePending_ = true;
  QTimer::singleShot(0, this, [this] {
    replacePending_ = false;
    if (!BarIsAWindow()) return;
    if (FrameOf(Shown()) != placedFrames_.first || FrameOf(*bar_) != placedFrames_.second) PlaceBar();
  });
}

// The bar's keys, held by the lesson window like F2. A letter or an arrow is left to a number box that takes the
// typing: Qt gives such a box the key before any shortcut.
void ProgramWindow::AddBarKeys() {
  static constexpr std::pair<std::string_view, Qt::Key> kKeys[] = {
      {"p", Qt::Key_P},           {"t", Qt::Key_T},         {"PageUp", Qt::Key_PageUp},
      {"PageDown", Qt::Key_PageDown}, {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}};
  for (const timebar::Shortcut& shortcut : timebar::kShortcuts) {
    for (const auto& [name, key] : kKeys) {
      if (name != shortcut.key) continue;
      auto& added = barKeys_.emplace_back(std::make_unique<QShortcut>(QKeySequence(key), &lesson_));
      added->setContext(Qt::ApplicationShortcut);
      connect(added.get(), &QShortcut::activated, this, [this, item = shortcut.item] { UseBar(item, 0); });
    }
  }
}

void ProgramWindow::UseBar(timebar::Item item, int second) {
  Form1& form = lesson_.Form();
  switch (item) {
    case timebar::Item::Panel:
      return TogglePanel();
    case timebar::Item::FullScreen:
      return TogglePresentation();
    case timebar::Item::RealTime:
      return lesson_.RunHandler([&form] { form.RealTime_Click(); });
    default:
      return lesson_.RunHandler([&form, item, second] { form.TimeControl_Click(timebar::CommandOf(item), second); });
  }
}

void ProgramWindow::SyncBar() { bar_->Sync({PanelOpen(), presenting_}); }

QPushButton& ProgramWindow::LetterboxControl() {
  return static_cast<QPushButton&>(bar_->Button(timebar::Item::Panel));
}

// Beside the shown window, or in the view's letterbox while full screen.
void ProgramWindow::PlaceBar() {
  SyncBar();
  if (presenting_) {
    if (bar_->parentWidget() != &view_) {
      bar_->setParent(&view_);
      bar_->SetDim(true);
    }
    view_.SetBar(bar_.get());
    return;
  }
  view_.SetBar(nullptr);
  if (bar_->parentWidget()) {
    bar_->setParent(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    bar_->SetDim(false);
  }
  QWidget& shown = Shown();
  // Frames and all, beside the lesson's frame and on the screen; until the bar is framed, framed as the lesson is.
  const QMargins own = FrameOf(*bar_);
  const QMargins frame = own.isNull() ? FrameOf(shown) : own;
  const BarPlace place = PlaceBarBeside(GrownByFacingFrame(FramedGeometry(shown), frame),
                                        ScreenOf(shown)->availableGeometry().marginsRemoved(frame), *bar_);
  // The room grown by the bar's frame on each side: the window's frame goes that much right of and below it.
  if (place.otherMovedTo) shown.move(*place.otherMovedTo + QPoint(frame.right(), frame.bottom()));
  bar_->setGeometry(place.rect);
  placedFrames_ = {FrameOf(shown), own};
  // Shown before the lesson is activated: a platform that activates every window it shows (offscreen does)
  // then leaves the lesson active all the same.
  bar_->show();
}

RecordPanel& ProgramWindow::Panel() {
  if (!panel_) {
    panel_ = std::make_unique<RecordPanel>(follower_);
    // Closed from the panel itself: in presentation mode the lesson takes the whole screen again; where the screen
    // was shared only for the panel, the lesson gets its window back.
    panel_->SetClosedHandler([this] {
      view_.Dock(nullptr);
      if (sharing_) TogglePresentation();
    });
    panel_->SetLargerHandler([this] {
      if (PanelOpen()) PlacePanel();
    });
    panel_->SetShapeHandler([this] {
      if (PanelOpen()) PlacePanel();
      // Once more when the new column's width or row's height is laid out, which the panel's layout does in a
      // later event: its least size is only known then.
      QTimer::singleShot(0, this, [this] {
        if (PanelOpen()) PlacePanel();
      });
    });
    view_.SetDockedLayoutHandler([this](const record::PanelLayout& laid) {
      if (!panel_) return;
      panel_->StackGraphBelowTable(!laid.graphBeside, laid.tablePx);
      panel_->SetTextSizes(laid.textPx, laid.controlPx, laid.graphPx);
    });
  }
  return *panel_;
}

ProgramWindow::~ProgramWindow() {
  lesson_.SetDescribedHandler({});
  lesson_.SetAnnounceHandler({});
  view_.Dock(nullptr);
  view_.SetBar(nullptr);
  lesson_.Form().Status.SetChangeHandler({});
  if (bar_->parentWidget()) bar_->setParent(nullptr);  // the view's child while full screen: only its owner deletes it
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
    if (sharing_) TogglePresentation();
  } else {
    PlacePanel();
  }
  SyncBar();
}

// Full screen, the panel is docked in the view and takes its share of the screen; otherwise a window of its own
// beside the shown window, on that window's screen.
void ProgramWindow::PlacePanel(bool mayShare) {
  RecordPanel& panel = Panel();
  if (presenting_) {
    // Its place, its sizes and whether its graph goes under its table: the core's layout of the screen.
    view_.SetDockedTable(panel.Large(), panel.Shape());
    view_.Dock(&panel);
    return;
  }
  view_.Dock(nullptr);
  if (panel.parentWidget() || panel.windowType() != Qt::Window) panel.setParent(nullptr, Qt::Window);
  panel.setAttribute(Qt::WA_ShowWithoutActivating);
  QWidget& shown = Shown();
  const QRect area = ScreenOf(shown)->availableGeometry();
  // The frame the window manager adds, as the lesson's window has it.
  const QMargins frame = FrameOf(shown);
  const QRect framed = FramedGeometry(shown);
  // A window of its own beside the lesson: its text as large as the lesson's time display, where the room beside the
  // lesson holds it (the projector's floor at least, larger with 大きく).
  const record::PanelSizes sizes =
      record::SizesBeside(normalScale_, area.width() - framed.width(), area.height(), area.width(),
                          area.height(), panel.Large(), panel.Shape());
  panel.StackGraphBelowTable(!sizes.graphBeside, sizes.tablePx);
  panel.SetTextSizes(sizes.textPx, sizes.controlPx, sizes.graphPx);
  // At least its least size, where the screen holds that: placed narrower, Qt would grow the window to it
  // afterwards, to the right, past the screen's edge or the place the pair was given.
  const QSize outerFrame(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize least = panel.minimumSize().boundedTo(area.size() - outerFrame);
  const QSize wanted = panel.sizeHint().expandedTo(least).expandedTo(QSize(760, 479)) + outerFrame;
  // Side by side where the screen allows, the lesson moved over if need be: the panel never covers the lesson.
  const PairPlace pair = PlacePair(framed, wanted, area);
  if (pair.placed.intersects(QRect(pair.otherTopLeft, framed.size()))) {
    // Not even side by side: the screen shared between the two, as presentation mode shares it; or, leaving
    // presentation mode, the panel closed rather than over the lesson.
    if (!mayShare) {
      panel.hide();
      SyncBar();
      return;
    }
    sharing_ = true;
    TogglePresentation();
    PlacePanel();
    return;
  }
  const bool moved = pair.otherTopLeft != framed.topLeft();
  if (moved) shown.move(pair.otherTopLeft);
  const QRect outer = pair.placed;
  panel.resize(outer.size().shrunkBy(frame));
  panel.move(outer.topLeft());
  panel.show();
  if (moved) PlaceBar();  // the bar goes with the lesson window
}

// The lesson's own size where it fits the screen's free area, frame and all: the lesson window itself. Otherwise
// reduced to fit in the view, never off-screen.
void ProgramWindow::Open() {
  const QRect area = ScreenOf(lesson_)->availableGeometry();
  normalScale_ = NormalScale(QSizeF(lesson_.size()), QSizeF(area.marginsRemoved(ExpectedFrame(lesson_)).size()));
  if (normalScale_ >= 1.0) {
    normalScale_ = 1.0;
    lesson_.Open();
    PlaceBar();
    lesson_.activateWindow();
    return;
  }
  // Reduced, it leaves the bar a row of its own below it: the bar then neither covers the lesson nor runs off the
  // screen, as it would beside a lesson fitted to the whole screen.
  reducedRoom_ = ReducedRoom();
  normalScale_ = NormalScale(QSizeF(lesson_.size()), QSizeF(reducedRoom_.size()));
  lesson_.Load();
  view_.Host();
  view_.ShowReduced(normalScale_, reducedRoom_);
  PlaceBar();
  view_.Focus(nullptr);
  lesson_.FocusFirst();
}

QRect ProgramWindow::ReducedRoom() {
  const QRect area = ScreenOf(lesson_)->availableGeometry();
  const QMargins own = ExpectedFrame(view_), barFrame = ExpectedFrame(*bar_);
  const int row = BarRow(area.width() - barFrame.left() - barFrame.right(), *bar_).height() + barFrame.top() +
                  barFrame.bottom();
  return area.marginsRemoved(own).adjusted(0, 0, 0, -row);
}

void ProgramWindow::TogglePresentation() {
  // The control the learner is on, or the lesson window itself where the focus rests during a ride.
  QWidget* focus = lesson_.focusWidget();
  // Leaving a screen shared only for the panel: the panel goes with it, as it has no room beside the window.
  if (presenting_ && sharing_) {
    sharing_ = false;
    if (PanelOpen()) {
      panel_->hide();
      view_.Dock(nullptr);
    }
  }
  presenting_ = !presenting_;
  leave_->setEnabled(presenting_);
  if (presenting_) {
    if (!view_.Hosting()) {
      normalPlace_ = lesson_.pos();
      view_.Host();
    }
    view_.ShowFullScreen();
    PlaceBar();
    if (PanelOpen()) PlacePanel();
    view_.Focus(focus);
  } else if (normalScale_ < 1.0) {
    view_.ShowReduced(normalScale_, reducedRoom_);
    PlaceBar();
    if (PanelOpen()) PlacePanel(false);
    view_.Focus(focus);
  } else {
    view_.Release();
    // Hidden and shown again: the embedding left it shown in name only.
    lesson_.hide();
    lesson_.move(normalPlace_);
    lesson_.show();
    PlaceBar();
    lesson_.activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    if (PanelOpen()) PlacePanel(false);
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
