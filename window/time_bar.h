// The teacher's control bar, outside the lesson window, as both front ends draw it: its controls in order, their
// captions, accessible names and keys, and whether each takes a click now. Its texts are written here only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ride/ride_control.h"

namespace ride {
class RideStatus;
}

namespace timebar {

enum class Item : std::uint8_t { Panel, FullScreen, PauseResume, StepBack, StepForward, GoTo, RealTime };

// In the order of the bar, and of the Tab key after the lesson's own controls.
inline constexpr std::array<Item, 7> kItems{Item::Panel,       Item::FullScreen, Item::PauseResume, Item::StepBack,
                                            Item::StepForward, Item::GoTo,       Item::RealTime};

struct Control {
  Item item;
  std::string caption;
  std::string name;  // for assistive technology
  std::string tip;   // the caption with its keys
  bool enabled = true;
  bool checked = false;     // 実時間, 表とグラフ while the panel is open, 全画面 while the lesson fills the screen
  std::int32_t second = 0;  // GoTo: the whole second on screen, 0 to 25
};

// What the front end knows and the lesson does not: whether the panel is open, whether the lesson fills the
// screen (presentation mode on the desktop, the browser's full screen).
struct Companions {
  bool panelOpen = false;
  bool fullScreen = false;
};

[[nodiscard]] Control ControlOf(Item item, const ride::RideStatus& status, const Companions& companions);

// The command a bar's control gives the lesson (PauseResume, StepBack, StepForward, GoTo); none for the others.
[[nodiscard]] bool IsTimeControl(Item item);
[[nodiscard]] ride::Command CommandOf(Item item);

// The keys, as the page's keyboard events name them (KeyboardEvent.key); the desktop maps the same names. A key
// marked typing is a letter or an arrow: it is taken only where the focus is not in a box that takes typing
// (the number boxes, the bar's own second).
struct Shortcut {
  std::string_view key;
  Item item;
  bool typing;
};

inline constexpr std::array<Shortcut, 7> kShortcuts{{
    {"F2", Item::Panel, false},
    {"p", Item::PauseResume, true},
    {"PageUp", Item::StepBack, false},
    {"PageDown", Item::StepForward, false},
    {"ArrowLeft", Item::StepBack, true},
    {"ArrowRight", Item::StepForward, true},
    {"t", Item::RealTime, true},
}};

// The bar's own name for assistive technology.
[[nodiscard]] std::string_view BarName();
// The bar's room outside the window, in CSS (device-independent) pixels: a row below it this deep, or a column at
// its right this wide; 44 px targets with their margins.
inline constexpr double kRowDepth = 48;
inline constexpr double kColumnDepth = 104;

// How many whole seconds the GoTo control spans: 0 to this.
inline constexpr std::int32_t kLastSecond = ride::kLastSecond;

}  // namespace timebar
