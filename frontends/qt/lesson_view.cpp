// Hosts the lesson window in a graphics view, so that one transform scales every control: drawn as
// vectors at the screen's resolution, clicked and focused where it is drawn.
#include "frontends/qt/lesson_view.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <cmath>

#include "frontends/qt/fit.h"
#include "frontends/qt/lesson_window.h"

namespace binding {

namespace {

// The letterbox: a neutral dark grey that frames the lesson without competing with its colours.
const QColor kLetterbox(32, 32, 32);

QScreen* ScreenOf(const QWidget* widget) {
  QScreen* screen = widget->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

LessonView::LessonView(LessonWindow& lesson) : lesson_(lesson), proxy_(new QGraphicsProxyWidget) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  setBackgroundBrush(kLetterbox);
  setAlignment(Qt::AlignCenter);
  setScene(&scene_);
  proxy_->setWidget(&lesson_);
  // Only what changed is drawn again: a frame of a ride moves a few controls, not the whole window.
  proxy_->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
  scene_.addItem(proxy_);
  setSceneRect(proxy_->geometry());
  setWindowTitle(lesson_.windowTitle());
  connect(&lesson_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  setAccessibleName(QStringLiteral("エスカレーターの授業"));
  setAccessibleDescription(QStringLiteral("F11 で全画面表示（プレゼンテーションモード）になり、F11 か Esc で元の大きさに戻ります。"));

  // Application-wide: the focus is on a control inside the lesson window, which is not this window.
  auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), this);
  toggle->setContext(Qt::ApplicationShortcut);
  connect(toggle, &QShortcut::activated, this, &LessonView::TogglePresentation);
  leave_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  leave_->setContext(Qt::ApplicationShortcut);
  leave_->setEnabled(false);
  connect(leave_, &QShortcut::activated, this, [this] {
    if (presenting_) TogglePresentation();
  });
}

LessonView::~LessonView() {
  // The lesson window is not the view's to delete.
  proxy_->setWidget(nullptr);
}

void LessonView::Open() {
  lesson_.Load();
  OpenNormal();
  show();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  scene_.setFocusItem(proxy_);
  lesson_.FocusFirst();
}

// The lesson's own size where it fits the screen's free area; otherwise reduced to fit, never off-screen.
void LessonView::OpenNormal() {
  const QRect area = ScreenOf(this)->availableGeometry();
  const QSizeF content = proxy_->size();
  normalScale_ = NormalScale(content, area.size());
  const qreal scale = normalScale_;
  const QSize size(static_cast<int>(std::floor(content.width() * scale)),
                   static_cast<int>(std::floor(content.height() * scale)));
  setFixedSize(size);
  const QRect placed(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                     size);
  setGeometry(placed);
  UseScale(scale);
}

void LessonView::TogglePresentation() {
  presenting_ = !presenting_;
  leave_->setEnabled(presenting_);
  if (presenting_) {
    normalGeometry_ = geometry();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // Without a window manager nothing would resize the window: it covers the screen itself.
    setGeometry(ScreenOf(this)->geometry());
  } else {
    showNormal();
    setFixedSize(normalGeometry_.size());
    setGeometry(normalGeometry_);
    UseScale(normalScale_);
  }
}

void LessonView::UseScale(qreal scale) {
  scale_ = scale;
  setTransform(QTransform::fromScale(scale_, scale_));
  lesson_.UsePicturesFor(devicePixelRatioF() * scale_);
}

// Full screen, the lesson follows the screen's size; the normal window keeps the scale it opened with,
// which its whole-pixel size only rounds.
void LessonView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (presenting_) UseScale(FitScale(proxy_->size(), viewport()->size()));
}

// Closing the window is closing the lesson window: during a ride that ends the program.
void LessonView::closeEvent(QCloseEvent* event) {
  lesson_.close();
  event->accept();
}

}  // namespace binding
