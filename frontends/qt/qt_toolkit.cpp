// Qt's event loop and the process exit, as the lesson's handlers need them.
#include "frontends/qt/qt_toolkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace binding {

std::uint32_t SystemTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);
}

QtToolkit::QtToolkit(TickSource ticks) : ticks_(std::move(ticks)) {}

QtToolkit::QtToolkit() : QtToolkit(SystemTickCount) {}

void QtToolkit::ProcessPendingEvents() {
  if (beforeEvents_) beforeEvents_();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtToolkit::ProcessPendingEventsOrWait() {
  if (beforeEvents_) beforeEvents_();
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Leaves at once, from wherever the handlers stand: a run suspended in the events must not go on,
// and no destructor may run while that run's frames are still on the stack.
void QtToolkit::EndProgram() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace binding
