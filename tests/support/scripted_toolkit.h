// A toolkit for tests: the tick count and the learner's events are driven by the test, and the end of
// the program unwinds the handlers as an exception instead of leaving the process.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "toolkit/toolkit.h"
#include "window/form1.h"

namespace testing_support {

struct ProgramEnded {};

class ScriptedToolkit : public toolkit::Toolkit {
 public:
  std::uint32_t ticks = 0;
  std::uint32_t ticksPerPass = 4;  // how far the clock moves during one pass of event processing
  std::function<void()> onPass;    // the events the learner delivers inside a pass
  long passes = 0;
  long blockingPasses = 0;
  long passLimit = 200000;  // a wait that never ends fails the test instead of hanging it
  bool sleeps = false;       // whether a pass inside a wait first sleeps until the wait's due tick, as the browser's does
  std::uint32_t lastDue = 0;

  void ProcessPendingEvents() override { Pass(); }
  void ProcessPendingEventsUntil(std::uint32_t dueTick) override {
    lastDue = dueTick;
    if (sleeps && static_cast<std::int32_t>(dueTick - ticks) > 0) ticks = dueTick;
    Pass();
  }
  void ProcessPendingEventsOrWait() override {
    ++blockingPasses;
    Pass();
  }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }
  [[nodiscard]] std::uint32_t GetTickCount() override { return ticks; }

 private:
  void Pass() {
    if (++passes > passLimit) throw std::runtime_error("event processing went on without end");
    ticks += ticksPerPass;
    if (onPass) onPass();
  }
};

// What the toolkit does when the learner clicks a box: toggle its value, then raise the array's Click.
inline void ClickCheck(Form1& form, int index) {
  auto& box = form.Check[static_cast<std::size_t>(index)];
  box.Value = box.Value == 1 ? 0 : 1;
  form.Check_Click(static_cast<std::int16_t>(index));
}

inline void ClickCheck1(Form1& form) { form.Check1.Value = form.Check1.Value == 1 ? 0 : 1; }

// A click reaches a button's handler only while it is shown and enabled.
inline bool Clickable(const toolkit::CommandButton& button) {
  return button.Visible != toolkit::kFalse && button.Enabled != toolkit::kFalse;
}

// The counter of the frame on screen, read from where the rider stands.
inline int CounterOnScreen(const Form1& form) { return static_cast<int>(form.hito[0].Left.get()) / 10; }

}  // namespace testing_support
