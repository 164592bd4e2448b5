// The browser's side of the lesson's waits. Every handler runs from here, inside the wasm: the page only
// queues events, and these calls take them, so no event reaches the lesson while a run is suspended.
#include "frontends/web/binding/web_toolkit.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "frontends/web/binding/lesson_page.h"
#include "frontends/web/binding/page_calls.h"
#include "frontends/web/binding/record_page.h"
#include "frontends/web/binding/yield_policy.h"
#include "runs/pace_schedule.h"

namespace binding {

namespace {
// The tick count of a reading of the page's clock: its whole ms, truncated to 32 bits.
std::uint32_t TickOf(double now) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now)); }
}  // namespace

void WebToolkit::ProcessPendingEvents() {
  page_->DescribeScene();  // a frame is drawn whole here, before the yield that paints it
  const double now = emscripten_get_now();
  if (YieldDue(now - lastYield_, page_->TakeUnshownChanges())) {
    if (record_) record_->BeforeBrowserRuns();
    page_yield(0);
    lastYield_ = emscripten_get_now();
  }
  DispatchQueued();
}

void WebToolkit::ProcessPendingEventsUntil(std::uint32_t dueTick) {
  page_->DescribeScene();  // as above: the frame before the wait's sleep, which paints it
  const double now = emscripten_get_now();
  // The wait ends when the clock reaches the due tick's whole ms.
  const double msLeft = runs::TicksLeft(TickOf(now), dueTick) - (now - std::floor(now));
  const int sleepMs = SleepInWait(msLeft, now - lastYield_);
  if (sleepMs != kNoSleep) {
    (void)page_->TakeUnshownChanges();  // the browser paints them while the lesson sleeps
    if (record_) record_->BeforeBrowserRuns();
    page_yield(sleepMs);
    lastYield_ = emscripten_get_now();
  }
  DispatchQueued();
}

// Sleeps in the browser until an event is queued: waiting for the learner costs no processor time.
void WebToolkit::ProcessPendingEventsOrWait() {
  page_->BeforeWaiting();
  if (record_) record_->BeforeBrowserRuns();
  if (page_has_event() == 0) {
    (void)page_->TakeUnshownChanges();  // the sleep lets the browser paint them
    page_wait_event();
    lastYield_ = emscripten_get_now();
  }
  DispatchQueued();
}

void WebToolkit::DispatchQueued() {
  while (page_->DispatchNextEvent()) {
  }
}

// The page drops its queue and listeners and the lesson awaits a promise that never resolves: the
// run suspended below stays suspended, and nothing of the lesson runs again.
void WebToolkit::EndProgram() {
  for (;;) page_end();
}

std::uint32_t WebToolkit::GetTickCount() { return TickOf(emscripten_get_now()); }

}  // namespace binding
