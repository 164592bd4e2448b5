// The lesson's toolkit calls served by Qt: event processing, the end of the program, the tick count.
#pragma once

#include <functional>

#include "toolkit/toolkit.h"

namespace binding {

class QtToolkit final : public toolkit::Toolkit {
 public:
  using TickSource = std::function<std::uint32_t()>;
  explicit QtToolkit(TickSource ticks);
  QtToolkit();

  void ProcessPendingEvents() override;
  void ProcessPendingEventsOrWait() override;
  [[noreturn]] void EndProgram() override;
  [[nodiscard]] std::uint32_t GetTickCount() override { return ticks_(); }

  // Runs at every pass of the lesson's event processing, before the events: a frame is drawn whole there.
  void SetBeforeEvents(std::function<void()> hook) { beforeEvents_ = std::move(hook); }

 private:
  TickSource ticks_;
  std::function<void()> beforeEvents_;
};

// Milliseconds of the monotonic clock, which counts from system start, truncated to 32 bits.
[[nodiscard]] std::uint32_t SystemTickCount();

}  // namespace binding
