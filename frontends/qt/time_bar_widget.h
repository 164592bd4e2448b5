// The teacher's control bar on the desktop: the core's bar (window/time_bar.h) drawn as buttons and a slider, in a
// row or a column, every target at least 44 pixels. It draws what the core says and passes clicks on.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "window/time_bar.h"

class QAbstractButton;
class QLabel;
class QSlider;

namespace binding {

class FlowLayout;

class TimeBarWidget : public QWidget {
 public:
  // activated: the control was used; for GoTo with the second chosen.
  TimeBarWidget(const ride::RideStatus& status, std::function<void(timebar::Item, int second)> activated,
                QWidget* parent = nullptr);
  ~TimeBarWidget() override;

  // Draws the bar again from the ride's status and the companions' state.
  void Sync(const timebar::Companions& companions);
  // A row (in a window of its own, or below or above the lesson) or a column (beside it).
  void SetVertical(bool vertical);
  // Dim on the dark letterbox, bright under the pointer; or the system's own look in a window of its own.
  void SetDim(bool dim);
  // The button of an item; the GoTo item is the slider instead.
  [[nodiscard]] QAbstractButton& Button(timebar::Item item) const;
  [[nodiscard]] QSlider& Slider() const { return *slider_; }
  [[nodiscard]] QLabel& SecondLabel() const { return *secondLabel_; }

 private:
  void ShowSecond(int second);

  const ride::RideStatus& status_;
  std::function<void(timebar::Item, int)> activated_;
  std::array<QAbstractButton*, timebar::kItems.size()> buttons_{};
  QSlider* slider_ = nullptr;
  QLabel* secondLabel_ = nullptr;
  FlowLayout* layout_ = nullptr;
  timebar::Companions companions_;
  QString unit_;  // the GoTo control's caption: the unit written after its second
  bool syncing_ = false;
};

}  // namespace binding
