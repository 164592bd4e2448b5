// The lesson window scaled as a whole, while it is hosted here: reduced to fit a screen too small for it, or
// full screen in presentation mode (F11), enlarged uniformly and letterboxed.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QRect>
#include <functional>

#include "record/panel_layout.h"

class QGraphicsProxyWidget;
class QScrollArea;

namespace binding {

class LessonWindow;
class TimeBarWidget;

class LessonView : public QGraphicsView {
 public:
  explicit LessonView(LessonWindow& lesson);
  ~LessonView() override;

  // Takes the lesson window in, its own window hidden; Release hides the view and gives it back as a window.
  void Host();
  void Release();
  [[nodiscard]] bool Hosting() const;

  // A window of fixed size, the lesson reduced by scale: centred in within (a part of the screen's free area) the
  // first time, where it was before presentation mode after that.
  void ShowReduced(qreal scale, const QRect& within);
  // The whole screen, the lesson as large as fits.
  void ShowFullScreen();
  // Activates the view with the focus on a control of the lesson window, or on the lesson window itself.
  void Focus(QWidget* control);
  // Window pixels per lesson pixel.
  [[nodiscard]] qreal Scale() const { return scale_; }
  // What assistive technology hears of the scene here: the picture element's name and description.
  void DescribeScene(const QString& name, const QString& description);
  [[nodiscard]] LessonWindow& Lesson() const { return lesson_; }
  // A companion shown beside the lesson while full screen: right of it on a landscape screen, below it on a
  // portrait one; the lesson fits into the rest. None gives the lesson the whole screen again, and the companion
  // back without a parent. It scrolls where its place is smaller than it can be.
  void Dock(QWidget* companion);
  // The docked companion is told the core's layout of the screen at each placing: its text sizes come with it.
  // large: 大きく, the companion's larger share; table: its table's shape, which the layout makes room for.
  void SetDockedLayoutHandler(std::function<void(const record::PanelLayout&)> handler) { laidOut_ = std::move(handler); }
  void SetDockedTable(bool large, record::TableShape table);
  [[nodiscard]] QWidget* Docked() const { return docked_; }
  // The teacher's control bar while full screen: in the letterbox on the side with the more room, or in a strip
  // that the lesson gives up where the letterbox is thinner than the bar.
  void SetBar(TimeBarWidget* bar);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchFocus(bool watch);
  void UseScale(qreal scale);
  void PlaceCompanions();

  LessonWindow& lesson_;
  QGraphicsScene scene_;
  QGraphicsProxyWidget* proxy_;
  bool fullScreen_ = false;
  qreal scale_ = 1.0;
  QRect reducedGeometry_;  // where the reduced window was, to return there
  QPointer<QWidget> docked_;
  QScrollArea* dockArea_;  // holds the docked companion
  bool dockedLarge_ = false;
  record::TableShape dockedTable_;
  std::function<void(const record::PanelLayout&)> laidOut_;
  TimeBarWidget* bar_ = nullptr;
};

}  // namespace binding
