// The busy wait on the tick count. The elapsed ticks are an unsigned 32-bit difference, so the wrap of
// the count does not disturb a wait; the test uses the tick read before the events were processed.
#include "runs/wait_ticks.h"

#include "window/toolkit.h"

namespace runs {

void WaitTicks(toolkit::Toolkit& toolkit, std::int32_t ms) {
  if (ms <= 0) return;
  const std::uint32_t start = toolkit.GetTickCount();
  std::uint32_t now = start;
  while (now - start < static_cast<std::uint32_t>(ms)) {
    now = toolkit.GetTickCount();
    toolkit.ProcessPendingEvents();
  }
}

}  // namespace runs
