// Thousands of random clicks and key presses on every control, at rest and inside both rides, with the
// lesson's invariants checked after every event. Seeded: a failure prints how to replay it.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ride/ride_math.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/throwing_through_qt.h"
#include "frontends/qt/lesson_window.h"

namespace {

using testing_support::ProgramEnded;
using testing_support::ScriptedToolkit;

// One lesson, opened afresh whenever the learner ends the program.
struct Lesson {
  // The order of the members matters: the form is built on the toolkit and the window on both, and
  // destruction runs the other way round.
  ScriptedToolkit toolkit;
  Form1 form{toolkit};
  binding::LessonWindow window{form, toolkit};
  Lesson() {
    window.Open();
    QApplication::processEvents();
  }
};

// Drives one lesson at a time with random events. Run delivers events at rest; a press that starts
// a ride does not return until the ride is over, and meanwhile the toolkit calls InsideRide, which
// checks the lesson and may call Deliver again, nested in the first call.
class RandomLearner {
 public:
  // The seed is kept for the report, since the generator's state moves on. A replay needs the same
  // standard library, as the distributions may differ between libraries.
  explicit RandomLearner(unsigned seed) : seed_(seed), random_(seed) { Open(); }

  void Run(int events) {
    while (delivered_ < events && !failed_) {
      try {
        Deliver("at rest");
      } catch (const ProgramEnded&) {
        // A failure found inside a ride arrives here too. Open then builds one more lesson, whose
        // check returns at once because failed_ is set, and the loop ends.
        Log("  program ended; a new lesson opens");
        Open();
      }
    }
  }

  [[nodiscard]] bool Failed() const { return failed_; }
  [[nodiscard]] int Delivered() const { return delivered_; }
  [[nodiscard]] int Rides() const { return rides_; }
  [[nodiscard]] std::string Report() const {
    std::ostringstream out;
    out << "seed " << seed_ << " (replay with RANDOM_USE_SEED=" << seed_ << "): " << failure_ << "\nevents:\n";
    for (const std::string& e : log_) out << e << "\n";
    return out.str();
  }

 private:
  void Open() {
    lesson_ = std::make_unique<Lesson>();
    // The count of passes belongs to the toolkit, which has just been replaced together with the
    // lesson.
    blockingPassesSeen_ = 0;
    lesson_->toolkit.ticksPerPass = 3;
    lesson_->toolkit.onPass = [this] { InsideRide(); };
    CheckAtRest("opened");
  }

  // Called inside every pass of event processing, which only the rides make.
  void InsideRide() {
    // A blocking pass since the last call means that this pass is the stop of a stepwise ride. The
    // count is stored before any event is delivered, because that event may lead back into this
    // method.
    const bool stepwise = lesson_->toolkit.blockingPasses > blockingPassesSeen_;
    blockingPassesSeen_ = lesson_->toolkit.blockingPasses;
    CheckInvariants(stepwise ? "stepwise ride" : "continuous ride", true, stepwise);
    if (failed_) throw ProgramEnded{};  // stop the ride, the failure is recorded
    // Once the events are used up, a stepwise ride still has to end, or its stop would wait for ever.
    if (stepwise && delivered_ >= limit_) {
      // This press is neither counted nor logged, so delivered_ stays at the limit.
      QWidget* next = lesson_->window.WidgetOf(lesson_->form.Cmd次);
      QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
      return;
    }
    // A stop waits for the learner; during the continuous run, events come now and then.
    const bool deliver = stepwise || std::uniform_int_distribution<int>(0, 40)(random_) == 0;
    if (deliver && delivered_ < limit_) Deliver(stepwise ? "in a stepwise stop" : "in a continuous wait");
  }

  void Deliver(const char* where) {
    Form1& f = lesson_->form;
    binding::LessonWindow& w = lesson_->window;
    // 次 stands here three times, to be picked three times in sixteen, so that stepwise rides move
    // on.
    std::vector<std::pair<std::string, QWidget*>> targets{
        {"スタート", w.WidgetOf(f.Cmdスタート)}, {"１秒毎", w.WidgetOf(f.Cmd順次)}, {"次", w.WidgetOf(f.Cmd次)},
        {"次", w.WidgetOf(f.Cmd次)},         {"次", w.WidgetOf(f.Cmd次)},      {"終了", w.WidgetOf(f.Cmd終了)},
        {"W", w.WidgetOf(f.Check[0])},        {"-W", w.WidgetOf(f.Check[1])},   {"H", w.WidgetOf(f.Check[2])},
        {"-H", w.WidgetOf(f.Check[3])},       {"L", w.WidgetOf(f.Check[4])},    {"-L", w.WidgetOf(f.Check[5])},
        {"数値", w.WidgetOf(f.Check1)},       {"数Ｈ", w.WidgetOf(f.Text1[0])}, {"数-Ｈ", w.WidgetOf(f.Text1[1])},
        {"window", &w}};
    // The Exit button comes up rarely, so that rides get played through.
    auto pick = std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_);
    // Exit is kept once in 31 picks, about 1 event in 496 or four in 2000; otherwise the pick
    // becomes index 2, which is 次.
    if (targets[pick].first == "終了" && std::uniform_int_distribution<int>(0, 30)(random_) != 0) pick = 2;
    const auto& [name, widget] = targets[pick];
    const int action = std::uniform_int_distribution<int>(0, 9)(random_);
    // The repeats are the weights, and the order must match the branches on action below: 0 to 4
    // click, 5 and 6 Space, 7 Return, 8 Tab, 9 the digit.
    const char* actions[] = {"click", "click", "click", "click", "click", "Space", "Space", "Return", "Tab", "type 7"};
    // Counted and logged before delivery, because an Exit press leaves by an exception and a start
    // press returns only after the events of its ride.
    ++delivered_;
    Log(std::string(where) + ": " + actions[action] + " " + name + (widget->isHidden() ? " (hidden)" : "") +
        (!widget->isEnabled() ? " (disabled)" : ""));

    // Judged before the event, which may itself disable the button. Actions below 8 are the click,
    // Space and Return.
    const bool startPress = (name == "スタート" || name == "１秒毎") && widget->isVisible() && widget->isEnabled() &&
                            action < 8;
    if (startPress) ++rides_;
    if (action < 5) QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    else if (action < 7) QTest::keyClick(widget, Qt::Key_Space);
    else if (action == 7) QTest::keyClick(widget, Qt::Key_Return);
    else if (action == 8) QTest::keyClick(widget, Qt::Key_Tab);
    else QTest::keyClick(widget, Qt::Key_7);

    // An event delivered inside a ride returns while the ride's handler still runs, so the rules
    // for rest do not apply yet; the next pass checks the lesson instead.
    if (!lesson_->window.HandlerRunning()) CheckAtRest("after the event");
  }

  void CheckAtRest(const char* when) { CheckInvariants(when, false, false); }

  void CheckInvariants(const std::string& when, bool riding, bool stepwise) {
    // The first failure is the one reported; later checks must not overwrite it.
    if (failed_) return;
    const Form1& f = lesson_->form;
    auto fail = [&](const std::string& what) {
      failed_ = true;
      failure_ = what + " (" + when + ", after " + std::to_string(delivered_) + " events)";
    };
    int shown = 0;
    for (const toolkit::Image& image : f.hito) shown += image.Visible != toolkit::kFalse;
    if (shown != 1) return fail(std::to_string(shown) + " rider images visible");
    const toolkit::Boolean startEnabled = riding ? toolkit::kFalse : toolkit::kTrue;
    if (f.Cmdスタート.Enabled != startEnabled || f.Cmd順次.Enabled != startEnabled)
      return fail("start buttons enabled while riding, or disabled at rest");
    if ((f.Cmd次.Visible != toolkit::kFalse) != stepwise) return fail("Next shown outside a stepwise ride, or hidden in one");
    int pairs = 0;
    // Boxes 0 and 1, 2 and 3, 4 and 5 are pairs. W with -W counts as one pair and passes; W with H
    // counts as two and fails.
    for (std::size_t p = 0; p < 3; ++p) pairs += f.Check[2 * p].Value == 1 || f.Check[2 * p + 1].Value == 1;
    if (pairs > 1) return fail("boxes of two pairs ticked");
    for (const toolkit::Image& image : f.hito) {
      if (image.Left.get() != f.hito[0].Left.get() || image.Top.get() != f.hito[0].Top.get())
        return fail("rider images apart");
    }
    const float left = f.hito[0].Left, top = f.hito[0].Top;
    if (left == 3700.0f && top == 4500.0f) {
      if (riding) return fail("rider at rest during a ride");
      return;
    }
    // The frame is read back from the rider's place. Left 1250 gives 125; Left 1255 gives 125 as
    // well, but 10 times 125 is not 1255, so the next test rejects it.
    const auto counter = static_cast<std::int16_t>(left / 10);
    const bool onTheRide = left == 10.0f * counter && counter >= ride::kFirstFrame && counter <= ride::kLastFrame &&
                           top == static_cast<float>(ride::RiderTopOf(ride::RiderLeftOf(counter), ride::SecondsOfFrame(counter)));
    if (!onTheRide) return fail("rider at a place no frame gives");
    if (stepwise && (counter - ride::kFirstFrame) % ride::kStepFrames != 0) return fail("stepwise rider between steps");
    // At rest the rider may stand only at the starting place, accepted above, or at the last frame
    // of a finished ride.
    if (!riding && counter != ride::kLastFrame) return fail("rider left mid-ride at rest");
  }

  void Log(std::string line) { log_.push_back(std::move(line)); }

  unsigned seed_;
  std::mt19937 random_;
  std::unique_ptr<Lesson> lesson_;
  long blockingPassesSeen_ = 0;
  int delivered_ = 0;
  // Bounds the events delivered inside rides, as Run's argument bounds those at rest. The test
  // passes the same 2000, so a run without failure ends at exactly that count.
  int limit_ = 2000;
  int rides_ = 0;
  bool failed_ = false;
  std::string failure_;
  std::vector<std::string> log_;
};

std::vector<unsigned> Seeds() {
  const QString chosen = qEnvironmentVariable("RANDOM_USE_SEED");
  // Text that is not a number gives seed 0.
  if (!chosen.isEmpty()) return {chosen.toUInt()};
  return {1, 2, 3, 20261222};
}

TEST(RandomUse, InvariantsHoldWhateverIsClicked) {
  const testing_support::ThrowingThroughQt unwinding;  // each press of Exit ends a lesson that way
  for (unsigned seed : Seeds()) {
    RandomLearner use(seed);
    use.Run(2000);
    // Stops at the first seed that fails; the remaining seeds are not run.
    ASSERT_FALSE(use.Failed()) << use.Report();
    EXPECT_GE(use.Delivered(), 2000);
    EXPECT_GT(use.Rides(), 5) << "seed " << seed << ": too few rides to exercise the waits";
    std::printf("seed %u: %d events, %d start presses\n", seed, use.Delivered(), use.Rides());
  }
}

}  // namespace
