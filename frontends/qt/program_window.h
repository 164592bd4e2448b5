// The program's window: the lesson window itself at its own size, the lesson view wherever the lesson is scaled
// (reduced to fit a small screen, or presentation mode). F11 switches presentation mode on and off, Escape leaves it.
// F2 opens and closes the companion 表とグラフ: a window beside the lesson, or its share of the screen in
// presentation mode. The teacher's control bar (表とグラフ, 全画面, the time controls) is a window of its own
// beside the lesson, and in presentation mode it sits in the letterbox; its keys work wherever the focus is.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>
#include <utility>
#include <vector>

#include "frontends/qt/lesson_view.h"
#include "record/lesson_follower.h"

class QPushButton;
class QShortcut;

namespace timebar {
enum class Item : std::uint8_t;
}

namespace binding {

class FrameWatch;
class LessonWindow;
class RecordPanel;
class TimeBarWidget;

class ProgramWindow : public QObject {
 public:
  explicit ProgramWindow(LessonWindow& lesson);
  ~ProgramWindow() override;

  // Raises Load, then opens the window centred on the screen with the first button focused.
  void Open();
  // F11: into presentation mode, or back to the normal window; at rest or in the middle of a ride alike.
  void TogglePresentation();
  [[nodiscard]] bool Presenting() const { return presenting_; }
  // The screen shared with the panel because the two did not fit side by side.
  [[nodiscard]] bool Sharing() const { return sharing_; }
  // Window pixels per lesson pixel.
  [[nodiscard]] qreal Scale() const;
  // The window on the screen: the lesson window, or the view that hosts it.
  [[nodiscard]] QWidget& Shown();
  [[nodiscard]] LessonView& View() { return view_; }
  // F2: the companion opened beside the lesson, or closed.
  void TogglePanel();
  [[nodiscard]] bool PanelOpen() const;
  // Made at its first use: until then only the record follows the lesson.
  [[nodiscard]] RecordPanel& Panel();
  // The bar's 表とグラフ control, in the letterbox while full screen.
  [[nodiscard]] QPushButton& LetterboxControl();
  [[nodiscard]] TimeBarWidget& Bar() { return *bar_; }
  // What a control of the bar, or its key, does.
  void UseBar(timebar::Item item, int second);

 private:
  void DescribeScene();
  // mayShare: where the two do not fit side by side, share the screen; otherwise close the panel.
  void PlacePanel(bool mayShare = true);
  void PlaceBar();
  void CheckBarFrames();
  // The bar a window of its own beside the shown window, as outside presentation mode.
  [[nodiscard]] bool BarIsAWindow() const;
  // The screen's free area less the reduced window's frame and a row below it for the bar, frame and all.
  [[nodiscard]] QRect ReducedRoom();
  void SyncBar();
  void AddBarKeys();
  bool eventFilter(QObject* watched, QEvent* event) override;

  LessonWindow& lesson_;
  LessonView view_;
  std::unique_ptr<QShortcut> toggle_;
  std::unique_ptr<QShortcut> leave_;  // Escape, only in presentation mode
  std::unique_ptr<QShortcut> panelKey_;  // F2
  record::LessonFollower follower_;  // from before Load, so that the record has every ride
  std::unique_ptr<RecordPanel> panel_;
  std::unique_ptr<TimeBarWidget> bar_;
  std::vector<std::unique_ptr<QShortcut>> barKeys_;
  bool presenting_ = false;
  // The screen shared with the panel as presentation mode shares it, because side by side the two did not fit:
  // closing the panel gives the lesson its window back.
  bool sharing_ = false;
  qreal normalScale_ = 1.0;  // below 1 where the screen is too small for the lesson
  QRect reducedRoom_;  // where the reduced window is centred
  QPoint normalPlace_;       // where the lesson window stood before presentation mode
  std::pair<QMargins, QMargins> placedFrames_;  // the shown window's and the bar's frames when the bar was placed
  bool replacePending_ = false;
  std::unique_ptr<FrameWatch> frameWatch_;
};

}  // namespace binding
