// The bar's controls from the ride's status and the state table: what each says and whether it takes a click.
#include "window/time_bar.h"

#include "window/ride_status.h"

namespace timebar {

namespace {

// The views point at string literals, so a Texts can be returned by value; ControlOf copies them
// into the strings a Control owns.
struct Texts {
  std::string_view caption;
  std::string_view name;
  std::string_view keys;  // as the tip shows them
};

// The caption stays fixed except for PauseResume, which swaps it on paused; Panel and FullScreen
// change only the name, to say what the next click does.
Texts TextsOf(Item item, bool paused, const Companions& companions) {
  switch (item) {
    case Item::Panel:
      return {"表とグラフ", companions.panelOpen ? "表とグラフを閉じる" : "表とグラフを開く", "F2"};
    case Item::FullScreen:
      return {"全画面", companions.fullScreen ? "全画面表示を終わる" : "全画面表示", "F11"};
    case Item::PauseResume:
      return paused ? Texts{"再開", "再開（続きから上る）", "P"} : Texts{"一時停止", "一時停止", "P"};
    case Item::StepBack:
      return {"１秒戻る", "１秒戻る", "Page Up, ←"};
    case Item::StepForward:
      return {"１秒進む", "１秒進む", "Page Down, →"};
    case Item::GoTo:
      return {"秒", "移動する時間（0 から 25 秒）", ""};
    case Item::RealTime:
      return {"実時間", "実時間（1 秒を 1 秒で上る）", "T"};
  }
  // Reached only by a value outside the enum, which gets empty texts.
  return {};
}

}  // namespace

bool IsTimeControl(Item item) {
  return item == Item::PauseResume || item == Item::StepBack || item == Item::StepForward || item == Item::GoTo;
}

// Panel, FullScreen and RealTime also fall to PauseResume here, so the result has meaning only
// where IsTimeControl is true.
ride::Command CommandOf(Item item) {
  switch (item) {
    case Item::StepBack: return ride::Command::StepBack;
    case Item::StepForward: return ride::Command::StepForward;
    case Item::GoTo: return ride::Command::GoTo;
    default: return ride::Command::PauseResume;
  }
}

Control ControlOf(Item item, const ride::RideStatus& status, const Companions& companions) {
  const ride::RideState state = status.State();
  const Texts texts = TextsOf(item, state == ride::RideState::Paused, companions);
  Control c{item, std::string(texts.caption), std::string(texts.name), std::string(texts.caption)};
  // A paused ride gives 再開（P）, while GoTo has no keys and its tip stays the bare 秒.
  if (!texts.keys.empty()) c.tip += "（" + std::string(texts.keys) + "）";
  const bool inRide = state != ride::RideState::AtRest;
  // Filled in for every item, not just GoTo; at rest it is 0 whatever the status holds as its
  // place.
  c.second = inRide ? ride::ShownSecond(status.Place()) : 0;
  switch (item) {
    case Item::Panel:
      c.checked = companions.panelOpen;
      break;
    case Item::FullScreen:
      c.checked = companions.fullScreen;
      break;
    case Item::RealTime:
      c.checked = status.RealTime();
      break;
    case Item::GoTo:
      c.enabled = ride::EffectOf(state, ride::Command::GoTo) == ride::Effect::Move;
      break;
    case Item::PauseResume:
      c.enabled = ride::EffectOf(state, ride::Command::PauseResume) != ride::Effect::None;
      break;
    case Item::StepBack:
    case Item::StepForward:
      // Steps depend on the place as well as the state, so a button goes grey when MoveOf yields
      // no move from here.
      c.enabled = ride::MoveOf(state, CommandOf(item), status.Place()).has_value();
      break;
  }
  return c;
}

std::string_view BarName() { return "時間の操作"; }

}  // namespace timebar
