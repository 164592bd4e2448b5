// The program's window: shows the lesson window at its own size, reduced where the screen is too small,
// and in presentation mode (F11) full screen, enlarged uniformly and letterboxed.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRect>

class QGraphicsProxyWidget;
class QShortcut;

namespace binding {

class LessonWindow;

class LessonView : public QGraphicsView {
 public:
  explicit LessonView(LessonWindow& lesson);
  ~LessonView() override;

  // Raises Load, then opens the window centred on the screen with the first button focused.
  void Open();
  // F11: into presentation mode, or back to the normal window.
  void TogglePresentation();
  [[nodiscard]] bool Presenting() const { return presenting_; }
  // Window pixels per lesson pixel.
  [[nodiscard]] qreal Scale() const { return scale_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void UseScale(qreal scale);
  void OpenNormal();

  LessonWindow& lesson_;
  QGraphicsScene scene_;
  QGraphicsProxyWidget* proxy_;
  QShortcut* leave_;  // Escape, only in presentation mode
  bool presenting_ = false;
  qreal scale_ = 1.0;
  qreal normalScale_ = 1.0;
  QRect normalGeometry_;
};

}  // namespace binding
