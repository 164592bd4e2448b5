// Where the ride stands for the time controls: its state, its place and the pace asked for. Held by Form1 and
// set only by its runs and handlers; a front end's control bar listens to it as to any control.
#pragma once

#include "ride/ride_control.h"
#include "toolkit/controls.h"

namespace ride {

class RideStatus : public toolkit::Control {
 public:
  [[nodiscard]] RideState State() const { return state_; }
  [[nodiscard]] const RidePlace& Place() const { return place_; }
  [[nodiscard]] bool RealTime() const { return realTime_; }

  // Tells the listeners only of what a bar shows: the state, the second on screen, the pace.
  void Set(RideState state) {
    if (state == state_) return;
    state_ = state;
    NotifyChanged();
  }
  void Set(RidePlace place) {
    const bool shownChanged = ShownSecond(place) != ShownSecond(place_) || place.kind != place_.kind;
    place_ = place;
    if (shownChanged) NotifyChanged();
  }
  void SetRealTime(bool on) {
    if (on == realTime_) return;
    realTime_ = on;
    NotifyChanged();
  }

 private:
  RideState state_ = RideState::AtRest;
  RidePlace place_;
  bool realTime_ = false;  // the lesson's own pace unless the teacher asks
};

}  // namespace ride
