// The lesson's own texts beyond its controls' captions, each written once for both front ends: the browser's last
// screen (after 終了, or after a fault of the lesson's code) with its start-again control, and how presentation
// mode is entered and left, for assistive technology on the desktop.
#pragma once

#include <cstdint>
#include <string>

namespace lesson {

enum class LessonText : std::uint8_t {
  Ended,           // the closing screen after 終了, where the browser keeps the page open
  Stopped,         // the lesson's code failed: it cannot go on
  StartAgain,      // the closing screen's control
  HowToPresent,    // F11 and Esc
};

[[nodiscard]] std::string TextOf(LessonText id);

}  // namespace lesson
