// The lesson window Form1: its controls, named as the window names them, and its event handlers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "ride/ride_control.h"
#include "toolkit/controls.h"
#include "window/layout.h"
#include "window/ride_status.h"

namespace toolkit {
class Toolkit;
}

namespace runs {
struct PaceSchedule;
}

namespace detail {
template <typename T, typename L, std::size_t N, std::size_t... I>
std::array<T, N> MakeArray(const std::array<L, N>& layouts, std::index_sequence<I...>) {
  return {T{layouts[I]}...};
}
}  // namespace detail

// Builds a control array from its members' layouts.
template <typename T, typename L, std::size_t N>
std::array<T, N> MakeControlArray(const std::array<L, N>& layouts) {
  return detail::MakeArray<T>(layouts, std::make_index_sequence<N>{});
}

class Form1 : public toolkit::Window {
 public:
  explicit Form1(toolkit::Toolkit& toolkit) : Window(layout::Form1), toolkit_(toolkit) {}

  // Events raised by the toolkit. The handlers that play the ride (Cmdスタート_Click, Cmd順次_Click, Cmd次_Click)
  // and the private procedures only they use are defined in runs/.
  void Form_Load();
  void Cmdスタート_Click();
  void Cmd順次_Click();
  void Cmd次_Click();
  void Cmd終了_Click();
  void Check_Click(std::int16_t Index);
  // The teacher's time controls, from the control bar outside the window: pause and resume, a second back or
  // on, a whole second (Seconds, for GoTo), as the state table has them (ride/ride_control.h).
  void TimeControl_Click(ride::Command command, std::int32_t Seconds = 0);
  // 実時間: each lesson second lasts one real second, from the next frame on.
  void RealTime_Click();

  // The ride's state for the time controls and the bar that shows them.
  ride::RideStatus Status;

  toolkit::CommandButton Cmdスタート{layout::Cmdスタート};
  toolkit::CommandButton Cmd順次{layout::Cmd順次};
  toolkit::CommandButton Cmd次{layout::Cmd次};
  toolkit::CommandButton Cmd終了{layout::Cmd終了};
  std::array<toolkit::CheckBox, 6> Check = MakeControlArray<toolkit::CheckBox>(layout::Check);
  toolkit::CheckBox Check1{layout::Check1};
  std::array<toolkit::TextBox, 2> Text1 = MakeControlArray<toolkit::TextBox>(layout::Text1);
  toolkit::Label Label4{layout::Label4};
  toolkit::Label Label2{layout::Label2};
  toolkit::Label Label3{layout::Label3};
  toolkit::Label Label1{layout::Label1};
  std::array<toolkit::Image, 6> hito = MakeControlArray<toolkit::Image>(layout::hito);
  toolkit::Line Line1{layout::Line1};
  toolkit::Line Line2{layout::Line2};
  toolkit::Line Line3{layout::Line3};

 private:
  void ResetScene();
  void Rearm();
  void OfferOnceMore();
  void WaitTicks(runs::PaceSchedule& schedule, std::int32_t ms);
  void WaitForNext();
  // The two rides' loops, from a counter: the first frame or step, or where a time control took an ended ride.
  void RunContinuous(std::int16_t RideCounter, bool moved);
  void RunStepwise(std::int16_t RideCounter, bool moved);
  // While paused: events only, until the ride is resumed or moved.
  void WaitWhilePaused();
  // A time control asked for this second; the run takes it at its wait.
  [[nodiscard]] std::optional<std::int16_t> TakeMove();

  toolkit::Toolkit& toolkit_;
  std::int16_t NextFlag = 0;  // set by Cmd次, cleared by the stepwise run
  std::optional<std::int32_t> moveTo_;  // seconds
};
