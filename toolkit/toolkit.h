// What the lesson asks of the window toolkit beyond control properties: events, ending, the tick count.
#pragma once

#include <cstdint>

namespace toolkit {

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  // Dispatches every waiting event, running their handlers nested inside the call, then returns.
  virtual void ProcessPendingEvents() = 0;
  // As ProcessPendingEvents, inside a wait that ends when the tick count reaches dueTick: a toolkit may spend the
  // time until then asleep, so long as it returns about then. The desktop's wait stays busy.
  virtual void ProcessPendingEventsUntil(std::uint32_t dueTick) {
    (void)dueTick;
    ProcessPendingEvents();
  }
  // As ProcessPendingEvents, but when nothing is waiting it first blocks until an event arrives.
  virtual void ProcessPendingEventsOrWait() = 0;
  // Ends the program at once: no further code runs, not even a handler suspended in the events.
  [[noreturn]] virtual void EndProgram() = 0;
  // Milliseconds since the system started, wrapping at 2^32.
  [[nodiscard]] virtual std::uint32_t GetTickCount() = 0;
};

}  // namespace toolkit
