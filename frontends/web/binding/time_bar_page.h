// The teacher's control strip in the browser: the core's bar (window/time_bar.h) told to the page whenever the
// ride's status changes, and the strip's clicks and keys taken in from the lesson's queue.
#pragma once

#include <cstdint>

#include "window/time_bar.h"

class Form1;

namespace binding {

class TimeBarPage {
 public:
  // The strip's events in the lesson's queue, after the panel's kinds. kUse: index the bar's item, value a second;
  // kFullScreen: value 1 when the page has entered full screen, 0 when it has left it.
  enum EventKind : std::int32_t { kUse = 20, kFullScreen = 21 };

  explicit TimeBarPage(Form1& form);
  ~TimeBarPage();
  TimeBarPage(const TimeBarPage&) = delete;
  TimeBarPage& operator=(const TimeBarPage&) = delete;

  // One of the strip's events; false for an event of another kind.
  bool Dispatch(std::int32_t kind, std::int32_t index, std::int32_t value);

 private:
  void Show();

  Form1& form_;
  timebar::Companions companions_;  // the panel's own state stays the page's: the strip shows it there
};

}  // namespace binding
