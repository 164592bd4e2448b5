// The lesson's toolkit calls served by the browser: event processing inside Asyncify waits, the end, the tick.
#pragma once

#include "toolkit/toolkit.h"

namespace binding {

class LessonPage;
class RecordPage;

class WebToolkit final : public toolkit::Toolkit {
 public:
  void Attach(LessonPage& page) { page_ = &page; }
  void Attach(RecordPage& record) { record_ = &record; }

  void ProcessPendingEvents() override;
  // Sleeps through most of the wait in a timer, so the browser paints meanwhile and the processor rests.
  void ProcessPendingEventsUntil(std::uint32_t dueTick) override;
  void ProcessPendingEventsOrWait() override;
  [[noreturn]] void EndProgram() override;
  // Milliseconds of the page's clock, truncated to 32 bits.
  [[nodiscard]] std::uint32_t GetTickCount() override;

 private:
  void DispatchQueued();

  LessonPage* page_ = nullptr;
  RecordPage* record_ = nullptr;
  double lastYield_ = 0;  // ms of the page's clock
};

}  // namespace binding
