// Times continuous rides of the real lesson window with the real tick count: wall time and the cost of each frame.
// Prints key=value lines for bench/run.sh. Usage: bench_ride_pace [rides] [present] [panel] [realtime] [pause]
// (present: in presentation mode; panel: with the 表とグラフ window open, following the ride; realtime: at
// real-time speed, with the moments the time display turns; pause: paused by the bar from 3 s to 4 s of each ride)
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frontends/qt/lesson_window.h"
#include "frontends/qt/graph_widget.h"
#include "frontends/qt/program_window.h"
#include "frontends/qt/record_panel.h"
#include "frontends/qt/qt_toolkit.h"
#include "window/form1.h"
#include "window/time_bar.h"
#include <QTimer>
#include <cmath>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Delegates every call to the Qt toolkit and, from the order of the calls, finds the frames: a wait on the tick
// count starts with two tick reads in a row (its start, then its first test), the frame's own work lies between
// the end of the previous wait and that start, and an event pass of the wait paints the frame.
class TimingToolkit final : public toolkit::Toolkit {
 public:
  struct Frame {
    double properties_ms;  // from the end of the previous wait to the start of this one
    double repaint_ms;     // the event passes of the wait up to the one that painted the window
    bool painted;          // whether the wait painted the window at all
    int passes;            // how many passes that took
  };

  explicit TimingToolkit(binding::QtToolkit& inner) : inner_(inner) {}

  void BeginRide() {
    frames.clear();
    waitStarts.clear();
    lastPassEnd_ = Clock::now();
    lastWasTickRead_ = false;
    firstPassPending_ = false;
  }
  void NotePaint() { paintedInPass_ = true; }

  // In the view the window paints in a later pass than the first (the view schedules the paint): the repaint is
  // every pass of the wait up to the one that paints.
  void ProcessPendingEvents() override {
    const Clock::time_point before = Clock::now();
    paintedInPass_ = false;
    inner_.ProcessPendingEvents();
    const Clock::time_point after = Clock::now();
    if (firstPassPending_) {
      repaintMs_ += Ms(after - before);
      ++passes_;
      if (paintedInPass_) EndFrame(true);
    }
    lastPassEnd_ = after;
    lastWasTickRead_ = false;
  }
  void ProcessPendingEventsOrWait() override {
    inner_.ProcessPendingEventsOrWait();
    lastWasTickRead_ = false;
  }
  [[noreturn]] void EndProgram() override { inner_.EndProgram(); }
  [[nodiscard]] std::uint32_t GetTickCount() override {
    const Clock::time_point now = Clock::now();
    if (lastWasTickRead_) {  // the previous read started a wait
      if (firstPassPending_) EndFrame(false);  // the last wait ended without a paint
      waitStart_ = lastTickRead_;
      frameStart_ = lastPassEnd_;
      waitStarts.push_back(waitStart_);
      firstPassPending_ = true;
    }
    lastWasTickRead_ = true;
    lastTickRead_ = now;
    return inner_.GetTickCount();
  }

  // The last frame of a ride ends with the ride.
  void EndRide() {
    if (firstPassPending_) EndFrame(paintedInPass_);
  }

  std::vector<Frame> frames;
  std::vector<Clock::time_point> waitStarts;

 private:
  void EndFrame(bool painted) {
    frames.push_back({Ms(waitStart_ - frameStart_), repaintMs_, painted, passes_});
    firstPassPending_ = false;
    repaintMs_ = 0;
    passes_ = 0;
  }

  binding::QtToolkit& inner_;
  Clock::time_point lastPassEnd_{}, lastTickRead_{}, waitStart_{}, frameStart_{};
  bool lastWasTickRead_ = false;
  bool firstPassPending_ = false;
  bool paintedInPass_ = false;
  double repaintMs_ = 0;
  int passes_ = 0;
};

// Counts the paints of a widget: the panel's graph, which follows the ride in passes of its own.
class PaintCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  long paints = 0;
};

// Tells the timing toolkit when the window paints.
class PaintSpy final : public QObject {
 public:
  explicit PaintSpy(TimingToolkit& timing) : timing_(timing) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) timing_.NotePaint();
    return false;
  }

 private:
  TimingToolkit& timing_;
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rides = argc > 1 ? std::atoi(argv[1]) : 5;
  QApplication app(argc, argv);
  // As the program sets itself up, so that the frames paint what the learner sees.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  binding::QtToolkit qt;
  TimingToolkit timing(qt);
  Form1 form(timing);
  binding::LessonWindow window(form, timing);
  qt.SetBeforeEvents([&window] { window.DescribeScene(); });
  PaintSpy spy(timing);
  window.installEventFilter(&spy);
  binding::ProgramWindow program(window);  // the program's window, as main opens it
  program.Open();
  bool panel = false, pause = false, realTime = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "present") == 0) program.TogglePresentation();
    if (std::strcmp(argv[i], "panel") == 0) panel = true;
    if (std::strcmp(argv[i], "realtime") == 0) {
      realTime = true;
      program.UseBar(timebar::Item::RealTime, 0);
    }
    if (std::strcmp(argv[i], "pause") == 0) pause = true;
  }
  // The moments the time display turns, from the ride's click: at real-time speed they are due at whole seconds.
  std::vector<double> turns;
  Clock::time_point rideBegin;
  std::string shownCaption;
  form.Label3.SetWatcher([&] {
    const std::string& caption = form.Label3.Caption.get();
    if (caption == shownCaption) return;  // set again at every frame
    shownCaption = caption;
    if (!caption.empty()) turns.push_back(Ms(Clock::now() - rideBegin));
  });
  double heldMs = 0;
  PaintCounter graphPaints;
  if (panel) {
    program.TogglePanel();
    program.Panel().Graph().installEventFilter(&graphPaints);
  }
  const Clock::time_point shown = Clock::now();
  const auto exposed = [&program] {
    const QWindow* handle = program.Shown().windowHandle();
    return handle != nullptr && handle->isExposed();
  };
  while (!exposed() && Clock::now() - shown < std::chrono::seconds(10)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();

  QPushButton* start = window.WidgetOf(form.Cmdスタート);
  std::vector<double> walls, properties, repaints, totals, periods, passes;
  int unpainted = 0, frameCount = 0;
  std::vector<double> lateTurns;
  for (int ride = 0; ride < rides; ++ride) {
    timing.BeginRide();
    turns.clear();
    Clock::time_point heldFrom, heldTo;
    if (pause) {
      // The teacher's bar: paused at 3 s of the ride, resumed a second later.
      QTimer::singleShot(3000, [&] { heldFrom = Clock::now(); program.UseBar(timebar::Item::PauseResume, 0); });
      QTimer::singleShot(4000, [&] { heldTo = Clock::now(); program.UseBar(timebar::Item::PauseResume, 0); });
    }
    const Clock::time_point begin = Clock::now();
    rideBegin = begin;
    shownCaption.clear();
    start->click();  // the whole ride runs inside the click, as a learner's click runs it
    const Clock::time_point end = Clock::now();
    timing.EndRide();
    heldMs = pause ? Ms(heldTo - heldFrom) : 0;
    walls.push_back(Ms(end - begin) - heldMs);
    // Against a stopwatch started with the first frame: second s shown s seconds after second 0.
    for (std::size_t s = 1; s < turns.size(); ++s) lateTurns.push_back(turns[s] - turns[0] - 1000.0 * static_cast<double>(s));
    for (const TimingToolkit::Frame& f : timing.frames) {
      properties.push_back(f.properties_ms);
      repaints.push_back(f.repaint_ms);
      totals.push_back(f.properties_ms + f.repaint_ms);
      if (!f.painted) ++unpainted;
      passes.push_back(f.passes);
    }
    for (std::size_t i = 1; i < timing.waitStarts.size(); ++i) {
      periods.push_back(Ms(timing.waitStarts[i] - timing.waitStarts[i - 1]));
    }
    frameCount = static_cast<int>(timing.frames.size());
    std::printf("ride=%d wall_ms=%.1f frames=%zu\n", ride + 1, walls.back(), timing.frames.size());
    start->click();  // re-arms for the next ride
    QCoreApplication::processEvents();
  }

  std::printf("platform=%s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("rides=%d frames_per_ride=%d\n", rides, frameCount);
  std::printf("wall_ms_median=%.1f wall_ms_min=%.1f wall_ms_max=%.1f\n", Percentile(walls, 0.5),
              Percentile(walls, 0.0), Percentile(walls, 1.0));
  std::printf("period_ms_median=%.3f period_ms_p99=%.3f\n", Percentile(periods, 0.5), Percentile(periods, 0.99));
  if (realTime && !lateTurns.empty()) {
    std::vector<double> off;
    for (double d : lateTurns) off.push_back(std::abs(d));
    std::printf("turn_off_ms_median=%.1f turn_off_ms_max=%.1f\n", Percentile(off, 0.5), Percentile(off, 1.0));
  }
  if (pause) std::printf("held_ms=%.1f\n", heldMs);
  std::printf("frame_ms_median=%.3f frame_ms_p99=%.3f frame_ms_max=%.3f\n", Percentile(totals, 0.5),
              Percentile(totals, 0.99), Percentile(totals, 1.0));
  std::printf("properties_ms_median=%.3f properties_ms_p99=%.3f\n", Percentile(properties, 0.5),
              Percentile(properties, 0.99));
  std::printf("repaint_ms_median=%.3f repaint_ms_p99=%.3f\n", Percentile(repaints, 0.5), Percentile(repaints, 0.99));
  std::printf("frames_without_paint=%d passes_to_paint_median=%.0f passes_to_paint_max=%.0f\n", unpainted,
              Percentile(passes, 0.5), Percentile(passes, 1.0));
  if (panel) {
    // The panel draws in passes after the lesson's paint, which the frames above do not count: its own cost per
    // frame, one refresh of the record's table and graph and one repaint of the graph, timed apart.
    const long ridePaints = graphPaints.paints;
    std::vector<double> panelFrames;
    for (int i = 0; i < 626; ++i) {
      const Clock::time_point before = Clock::now();
      program.Panel().Refresh();
      program.Panel().Graph().repaint();
      panelFrames.push_back(Ms(Clock::now() - before));
    }
    std::printf("panel_paints_per_ride=%ld panel_frame_ms_median=%.3f panel_frame_ms_p99=%.3f\n",
                ridePaints / std::max(1, rides), Percentile(panelFrames, 0.5), Percentile(panelFrames, 0.99));
  }
  std::fflush(stdout);
  return 0;
}
