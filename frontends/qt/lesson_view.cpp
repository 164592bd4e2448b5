// Hosts the lesson window in a graphics view, so that one transform scales every control: drawn as
// vectors at the screen's resolution, clicked and focused where it is drawn.
#include "frontends/qt/lesson_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <optional>

#include "frontends/qt/fit.h"
#include "frontends/qt/hosted_accessibility.h"
#include "frontends/qt/lesson_window.h"
#include "frontends/qt/time_bar_place.h"
#include "frontends/qt/time_bar_widget.h"
#include "window/time_bar.h"

namespace binding {

namespace {

// The letterbox: a neutral dark grey that frames the lesson without competing with its colours.
const QColor kLetterbox(32, 32, 32);

QScreen* ScreenOf(const QWidget* widget) {
  QScreen* screen = widget->screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

LessonView::LessonView(LessonWindow& lesson)
    : lesson_(lesson), proxy_(new QGraphicsProxyWidget), dockArea_(new QScrollArea(this)) {
  InstallHostedAccessibility();
  dockArea_->setFrameShape(QFrame::NoFrame);
  dockArea_->hide();
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  setBackgroundBrush(kLetterbox);
  setAlignment(Qt::AlignCenter);
  setScene(&scene_);
  // Only what changed is drawn again: a frame of a ride moves a few controls, not the whole window.
  proxy_->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
  scene_.addItem(proxy_);
  setSceneRect(QRectF(QPointF(0, 0), QSizeF(lesson_.size())));
  setWindowTitle(lesson_.windowTitle());
  connect(&lesson_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // Said after Qt's own word from the hidden window, as the focus is (see eventFilter).
  for (QCheckBox* box : lesson_.findChildren<QCheckBox*>()) {
    connect(box, &QCheckBox::toggled, this, [this, box] { AnnounceHostedCheck(*this, box); }, Qt::QueuedConnection);
  }
}

LessonView::~LessonView() {
  // The lesson window is not the view's to delete, nor the companion.
  proxy_->setWidget(nullptr);
  if (docked_) dockArea_->takeWidget();
}

void LessonView::Host() {
  if (Hosting()) return;
  proxy_->setWidget(&lesson_);
  WatchFocus(true);
  // The proxy takes the window's place on the screen as its place in the scene; the scene is the lesson's own.
  proxy_->setPos(0, 0);
}

void LessonView::Release() {
  if (!Hosting()) return;
  hide();
  fullScreen_ = false;
  PlaceCompanions();
  WatchFocus(false);
  proxy_->setWidget(nullptr);
  // Embedded, the lesson window's closing was the view's to handle; as a window of its own it ends the program again.
  lesson_.setAttribute(Qt::WA_QuitOnClose, true);
  lesson_.UsePicturesFor(lesson_.devicePixelRatioF());
}

bool LessonView::Hosting() const { return proxy_->widget() != nullptr; }

void LessonView::ShowReduced(qreal scale, const QRect& within) {
  fullScreen_ = false;
  PlaceCompanions();
  if (reducedGeometry_.isNull()) {
    const QSize size(static_cast<int>(std::floor(lesson_.width() * scale)),
                     static_cast<int>(std::floor(lesson_.height() * scale)));
    reducedGeometry_ = QRect(
        within.topLeft() + QPoint((within.width() - size.width()) / 2, (within.height() - size.height()) / 2), size);
  }
  showNormal();
  setFixedSize(reducedGeometry_.size());
  setGeometry(reducedGeometry_);
  UseScale(scale);
}

void LessonView::ShowFullScreen() {
  if (isVisible() && !fullScreen_) reducedGeometry_ = geometry();
  fullScreen_ = true;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Without a window manager nothing would resize the window: it covers the screen itself. Asked before it is
  // shown, not after: a window manager takes a move and resize of a window shown again full screen (after the screen
  // was shared with the panel) for a normal window's, and frames it.
  setGeometry(ScreenOf(this)->geometry());
  showFullScreen();
  PlaceCompanions();
}

void LessonView::Dock(QWidget* companion) {
  if (docked_ == companion) return;
  if (docked_) dockArea_->takeWidget();
  docked_ = companion;
  if (companion) dockArea_->setWidget(companion);
  PlaceCompanions();
}

void LessonView::SetDockedTable(bool large, record::TableShape table) {
  if (dockedLarge_ == large && dockedTable_ == table) return;
  dockedLarge_ = large;
  dockedTable_ = table;
  PlaceCompanions();
}

void LessonView::SetBar(TimeBarWidget* bar) {
  bar_ = bar;
  PlaceCompanions();
}

// Full screen only. With the companion docked, the core lays out the lesson, the companion and the bar's row across
// the foot in one pass, as in the browser: the viewport's margins leave the lesson its place. Without it, the bar
// sits in the lesson's letterbox.
void LessonView::PlaceCompanions() {
  const bool docked = fullScreen_ && docked_;
  QMargins margins;
  std::optional<QRect> barPlace;
  if (docked) {
    const record::PanelLayout laid = record::LayOut(width(), height(), dockedLarge_, bar_ ? timebar::kRowDepth : 0, dockedTable_);
    const auto rounded = [](const record::LayoutRect& r) {
      const QPoint from(static_cast<int>(std::lround(r.left)), static_cast<int>(std::lround(r.top)));
      const QPoint to(static_cast<int>(std::lround(r.left + r.width)), static_cast<int>(std::lround(r.top + r.height)));
      return QRect(from, to - QPoint(1, 1));
    };
    // The viewport keeps the screen's top left corner, for whatever maps the lesson's places to the view's: the
    // lesson fits and centres in what the panel and the bar leave, at the layout's scale.
    if (laid.below) {
      margins.setBottom(height() - static_cast<int>(std::lround(laid.panel.top)));
    } else {
      margins.setRight(width() - static_cast<int>(std::lround(laid.panel.left)));
      margins.setBottom(height() - static_cast<int>(std::lround(laid.strip.top)));
    }
    if (laidOut_) laidOut_(laid);
    // The companion fills its place. Only on a screen too small for it all, as the layout says, it takes the height
    // its lines need at the width left beside a scroll bar, and scrolls down.
    const QRect place = rounded(laid.panel);
    dockArea_->setGeometry(place);
    QSize size = place.size();
    if (laid.scrolls) {
      const QSize least = docked_->minimumSizeHint();
      size.setWidth(std::max(least.width(), size.width() - dockArea_->verticalScrollBar()->sizeHint().width()));
      if (docked_->hasHeightForWidth()) size.setHeight(std::max(size.height(), docked_->heightForWidth(size.width())));
      size.setHeight(std::max(size.height(), least.height()));
    }
    docked_->resize(size);
    if (bar_ && laid.strip.height > 0) {
      bar_->SetVertical(false);
      barPlace = rounded(laid.strip);
    }
  } else if (fullScreen_ && bar_) {
    const BarPlace place = PlaceBarInLetterbox(QSizeF(lesson_.size()), rect(), *bar_);
    margins += place.given;
    barPlace = place.rect;
  }
  setViewportMargins(margins);
  dockArea_->setVisible(docked);
  if (docked) {
    docked_->show();
    dockArea_->raise();
  }
  if (!bar_) return;
  bar_->setVisible(barPlace.has_value());
  if (barPlace) {
    bar_->setGeometry(*barPlace);
    bar_->raise();
  }
}

void LessonView::Focus(QWidget* control) {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  scene_.setFocusItem(proxy_);
  if (control) control->setFocus(Qt::OtherFocusReason);
}

void LessonView::DescribeScene(const QString& name, const QString& description) {
  if (viewport()->accessibleName() != name) viewport()->setAccessibleName(name);
  if (viewport()->accessibleDescription() != description) viewport()->setAccessibleDescription(description);
}

void LessonView::WatchFocus(bool watch) {
  QList<QWidget*> watched = lesson_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  watched.append(&lesson_);
  for (QWidget* widget : watched) {
    if (watch) {
      widget->installEventFilter(this);
    } else {
      widget->removeEventFilter(this);
    }
  }
}

// Qt announces the focus of a hosted control from the control's own hidden window; the view says it after that,
// once the move is over, so that its word is the last.
bool LessonView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    QMetaObject::invokeMethod(
        this,
        [this, control = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
          if (control && control->hasFocus()) AnnounceHostedFocus(*this, control);
        },
        Qt::QueuedConnection);
  }
  return QGraphicsView::eventFilter(watched, event);
}

void LessonView::UseScale(qreal scale) {
  scale_ = scale;
  setTransform(QTransform::fromScale(scale_, scale_));
  lesson_.UsePicturesFor(devicePixelRatioF() * scale_);
}

// Full screen, the lesson follows the screen's size; the reduced window keeps the scale it opened with,
// which its whole-pixel size only rounds.
void LessonView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (fullScreen_) UseScale(FitScale(sceneRect().size(), viewport()->size()));
  PlaceCompanions();
}

// Closing the window is closing the lesson window: during a ride that ends the program.
void LessonView::closeEvent(QCloseEvent* event) {
  lesson_.close();
  event->accept();
}

}  // namespace binding
