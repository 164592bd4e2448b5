// The teacher's time controls on the real Form1: every state with every command, moves that leave the scene as a
// ride stopped there, a pause that keeps the pace, and real-time speed.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ride/ride_control.h"
#include "runs/real_time_pace.h"
#include "tests/runs/ride_fixture.h"
#include "tests/support/named_case.h"

namespace {

using namespace testing_support;
using ride::Command;
using ride::Effect;
using ride::RideState;

// Everything a learner sees of a ride's moment: the rider, the time display, the lines and the numbers.
struct Scene {
  // Left and Top of each image in turn, hidden ones included.
  std::array<float, 12> rider{};
  std::array<std::int16_t, 6> shown{};
  std::string time;
  // X1, Y1, X2 and Y2 of Line1, then of Line2 and Line3.
  std::array<float, 12> lines{};
  std::array<float, 4> boxes{};
  std::array<std::string, 2> numbers;
  // Compares member by member, floats exactly. A member added here joins the comparison by itself,
  // but it stays at its default in both scenes until `SceneOf` fills it.
  bool operator==(const Scene&) const = default;
};

Scene SceneOf(const Form1& form) {
  Scene s;
  for (std::size_t i = 0; i < 6; ++i) {
    s.rider[2 * i] = form.hito[i].Left;
    s.rider[2 * i + 1] = form.hito[i].Top;
    s.shown[i] = form.hito[i].Visible;
  }
  s.time = form.Label3.Caption.get();
  const toolkit::Line* lines[] = {&form.Line1, &form.Line2, &form.Line3};
  for (std::size_t i = 0; i < 3; ++i) {
    s.lines[4 * i] = lines[i]->X1;
    s.lines[4 * i + 1] = lines[i]->Y1;
    s.lines[4 * i + 2] = lines[i]->X2;
    s.lines[4 * i + 3] = lines[i]->Y2;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    s.boxes[2 * i] = form.Text1[i].Left;
    s.boxes[2 * i + 1] = form.Text1[i].Top;
    s.numbers[i] = form.Text1[i].Text.get();
  }
  return s;
}

// GoogleTest finds this by its name and argument type and uses it in failure messages. It prints a
// selection: Line2, Line3 and the places of the boxes are compared but not shown, so two unequal
// scenes can print alike.
void PrintTo(const Scene& s, std::ostream* os) {
  *os << "time '" << s.time << "' rider " << s.rider[0] << "," << s.rider[1] << " pose";
  for (std::int16_t v : s.shown) *os << (v ? '1' : '0');
  *os << " line1 " << s.lines[0] << "," << s.lines[1] << "-" << s.lines[2] << "," << s.lines[3] << " numbers "
      << s.numbers[0] << "/" << s.numbers[1];
}

// Unwinds a ride once the test has seen what it came for.
struct Seen {};

// A click reaches the lesson's buttons only where the toolkit delivers it; the bar's controls always call in.
void Deliver(Form1& form, Command command, std::int32_t seconds = 0) {
  // Runs the handler only for a clickable button. A command on a hidden or disabled button
  // therefore does nothing, which is how the table's rows for such buttons come to expect no
  // effect.
  const auto click = [](toolkit::CommandButton& button, auto handler) {
    if (Clickable(button)) handler();
  };
  switch (command) {
    case Command::Start: return click(form.Cmdスタート, [&] { form.Cmdスタート_Click(); });
    case Command::Stepwise: return click(form.Cmd順次, [&] { form.Cmd順次_Click(); });
    case Command::Next: return click(form.Cmd次, [&] { form.Cmd次_Click(); });
    case Command::Exit: return click(form.Cmd終了, [&] { form.Cmd終了_Click(); });
    // Pause, the two steps and the jump go straight to the form, which has to decide by its state
    // whether they apply. `seconds` matters to the jump.
    default: return form.TimeControl_Click(command, seconds);
  }
}

// ---- every state with every command ----

struct TableCase {
  const char* name;
  // The state the lesson is brought into before the command is given.
  RideState state;
  Command command;
  // Checked twice: against the answer of `EffectOf` and against what the window then shows.
  Effect effect;
};

// What a teacher sees each control do; the lesson's buttons as they always behaved.
constexpr TableCase kTable[] = {
    {"rest_start_rides", RideState::AtRest, Command::Start, Effect::Ride},
    {"rest_stepwise_rides", RideState::AtRest, Command::Stepwise, Effect::RideStepwise},
    {"rest_next_is_hidden", RideState::AtRest, Command::Next, Effect::None},
    {"rest_exit_ends", RideState::AtRest, Command::Exit, Effect::End},
    {"rest_pause_has_no_ride", RideState::AtRest, Command::PauseResume, Effect::None},
    {"rest_back_has_no_ride", RideState::AtRest, Command::StepBack, Effect::None},
    {"rest_forward_has_no_ride", RideState::AtRest, Command::StepForward, Effect::None},
    {"rest_goto_has_no_ride", RideState::AtRest, Command::GoTo, Effect::None},
    {"riding_start_is_disabled", RideState::Riding, Command::Start, Effect::None},
    {"riding_stepwise_is_disabled", RideState::Riding, Command::Stepwise, Effect::None},
    {"riding_next_is_hidden", RideState::Riding, Command::Next, Effect::None},
    {"riding_exit_ends", RideState::Riding, Command::Exit, Effect::End},
    {"riding_pause_pauses", RideState::Riding, Command::PauseResume, Effect::Pause},
    {"riding_back_moves_and_pauses", RideState::Riding, Command::StepBack, Effect::Move},
    {"riding_forward_moves_and_pauses", RideState::Riding, Command::StepForward, Effect::Move},
    {"riding_goto_moves_and_pauses", RideState::Riding, Command::GoTo, Effect::Move},
    {"paused_start_is_disabled", RideState::Paused, Command::Start, Effect::None},
    {"paused_stepwise_is_disabled", RideState::Paused, Command::Stepwise, Effect::None},
    {"paused_next_is_hidden", RideState::Paused, Command::Next, Effect::None},
    {"paused_exit_ends", RideState::Paused, Command::Exit, Effect::End},
    {"paused_resume_resumes", RideState::Paused, Command::PauseResume, Effect::Resume},
    {"paused_back_moves", RideState::Paused, Command::StepBack, Effect::Move},
    {"paused_forward_moves", RideState::Paused, Command::StepForward, Effect::Move},
    {"paused_goto_moves", RideState::Paused, Command::GoTo, Effect::Move},
    {"stopped_start_is_disabled", RideState::Stopped, Command::Start, Effect::None},
    {"stopped_stepwise_is_disabled", RideState::Stopped, Command::Stepwise, Effect::None},
    {"stopped_next_releases_a_step", RideState::Stopped, Command::Next, Effect::ReleaseStep},
    {"stopped_exit_ends", RideState::Stopped, Command::Exit, Effect::End},
    {"stopped_pause_is_not_for_steps", RideState::Stopped, Command::PauseResume, Effect::None},
    {"stopped_back_moves", RideState::Stopped, Command::StepBack, Effect::Move},
    {"stopped_forward_moves", RideState::Stopped, Command::StepForward, Effect::Move},
    {"stopped_goto_moves", RideState::Stopped, Command::GoTo, Effect::Move},
    {"ended_start_rearms", RideState::Ended, Command::Start, Effect::Rearm},
    {"ended_stepwise_rearms", RideState::Ended, Command::Stepwise, Effect::Rearm},
    {"ended_next_is_hidden", RideState::Ended, Command::Next, Effect::None},
    {"ended_exit_ends", RideState::Ended, Command::Exit, Effect::End},
    {"ended_pause_has_nothing_to_hold", RideState::Ended, Command::PauseResume, Effect::None},
    {"ended_back_takes_the_ride_back", RideState::Ended, Command::StepBack, Effect::Move},
    {"ended_forward_has_nothing_after", RideState::Ended, Command::StepForward, Effect::None},
    {"ended_goto_takes_the_ride_back", RideState::Ended, Command::GoTo, Effect::Move},
};

// Differs from second 10, where the command is given during a ride, from its neighbours 9 and 11,
// and from the end at 25. A jump can so be told from a step and from no move at all.
constexpr std::int32_t kAskedSecond = 5;
constexpr int kHeldPasses = 40;  // passes of event processing: about a dozen frames of a ride

// What the window shows some passes after the command, and whether the program ended.
struct After {
  RideState state;
  int counter;
  // Stays false when only state and counter are given, as in every return except the one after an
  // exit.
  bool ended = false;
};

class StateTable : public RideFixture, public testing::WithParamInterface<TableCase> {
 protected:
  // Brings the lesson into the case's state at counter 632 (second 10) where a ride is under way, gives the
  // command once, and looks a number of passes later, or once the command's call returns.
  After Run(const TableCase& c) {
    if (c.state == RideState::Ended) {
      // Plays a whole ride before `onPass` is set, so nothing interferes with reaching the end.
      form.Cmdスタート_Click();
    }
    // Empty until the command has been given; afterwards the passes are merely counted. The value
    // itself is not read, only whether there is one.
    std::optional<int> at;
    int passesAfter = 0;
    std::optional<After> seen;
    toolkit.onPass = [&] {
      if (!at) {
        const int counter = CounterOnScreen(form);
        // Presses Next at each stop from 407 on until counter 632, the stop at second 10.
        if (c.state == RideState::Stopped && Clickable(form.Cmd次) && counter < 632) return form.Cmd次_Click();
        if (counter != 632) return;
        // Pausing takes a pass of its own: the first pass at 632 pauses, and a later one finds the
        // state Paused and gives the command.
        if (c.state == RideState::Paused && form.Status.State() != RideState::Paused) {
          return form.TimeControl_Click(Command::PauseResume);
        }
        // Set before the command goes out, so the command is given once even if further passes run
        // before the call returns.
        at = counter;
        EXPECT_EQ(form.Status.State(), c.state);
        return Deliver(form, c.command, kAskedSecond);
      }
      if (++passesAfter < kHeldPasses) return;
      seen = After{form.Status.State(), CounterOnScreen(form)};
      // A paused or stopped ride would wait for input without end. Throwing on the 40th pass
      // unwinds it through the form's handler to the catch below.
      throw Seen{};
    };
    try {
      if (c.state == RideState::Riding || c.state == RideState::Paused) form.Cmdスタート_Click();
      if (c.state == RideState::Stopped) form.Cmd順次_Click();
      // No wait is running in these two states, so the command is given from outside `onPass`.
      // Starting a ride, or moving back after the end, plays inside this very call; with `at`
      // already set, its passes count towards the look and do not give the command again at 632.
      if (c.state == RideState::AtRest || c.state == RideState::Ended) {
        at = CounterOnScreen(form);
        EXPECT_EQ(form.Status.State(), c.state);
        Deliver(form, c.command, kAskedSecond);
      }
    } catch (const ProgramEnded&) {
      // Only an exit gets here, and its state and counter are read as the exit left them.
      return After{form.Status.State(), CounterOnScreen(form), true};
    } catch (const Seen&) {
      return *seen;
    }
    // Reached when the call returned by itself, as with a command that does nothing at rest or a
    // start button that re-arms.
    return After{form.Status.State(), CounterOnScreen(form)};
  }
};

TEST_P(StateTable, TheTableSaysWhatTheLessonDoes) {
  const TableCase& c = GetParam();
  // The rule is checked first by itself. The rest of the test then checks that the form really
  // acts on it, so a right table with a wrong form still fails.
  EXPECT_EQ(ride::EffectOf(c.state, c.command), c.effect);
  // At rest the counter reads 370, below the first frame's 382, because the rider stands at 3700.
  // At the end it reads 1007.
  const int before = c.state == RideState::AtRest ? 370 : c.state == RideState::Ended ? 1007 : 632;
  const After after = Run(c);
  EXPECT_EQ(after.ended, c.effect == Effect::End);
  switch (c.effect) {
    case Effect::None:
      EXPECT_EQ(after.state, c.state);
      // A command without effect must not stop a running ride either, so while riding the counter
      // has to have gone on, and in the other states it must not have moved.
      if (c.state != RideState::Riding) EXPECT_EQ(after.counter, before);
      if (c.state == RideState::Riding) EXPECT_GT(after.counter, before);
      break;
    case Effect::Ride:
      EXPECT_EQ(after.state, RideState::Riding);
      EXPECT_GT(after.counter, 382);
      break;
    case Effect::RideStepwise:
      EXPECT_EQ(after.state, RideState::Stopped);
      // Counter 407 is second 1, the first stop. Nobody presses Next after the command, so the
      // ride is still there when the test looks.
      EXPECT_EQ(after.counter, 407);
      break;
    case Effect::Rearm:
      EXPECT_EQ(after.state, RideState::AtRest);
      ExpectAtRest();
      break;
    case Effect::ReleaseStep:
      EXPECT_EQ(after.state, RideState::Stopped);
      // One step only, from 632 to 657, however many passes follow.
      EXPECT_EQ(after.counter, before + 25);
      break;
    case Effect::End:
      // Nothing more to compare: `after.ended` was checked above.
      break;
    case Effect::Pause:
      EXPECT_EQ(after.state, RideState::Paused);
      // The counter must be unchanged after 40 passes, which shows that the ride is held and not
      // just marked as paused.
      EXPECT_EQ(after.counter, before);
      break;
    case Effect::Resume:
      EXPECT_EQ(after.state, RideState::Riding);
      EXPECT_GT(after.counter, before);
      break;
    case Effect::Move: {
      // From 632 the second is 250 / 25 = 10, so back expects 9 and forward 11. From the end at
      // 1007 it is 25, so back expects 24, counter 982.
      const int second = c.command == Command::GoTo       ? kAskedSecond
                         : c.command == Command::StepBack ? (before - 382) / 25 - 1
                                                          : (before - 382) / 25 + 1;
      EXPECT_EQ(after.counter, 382 + 25 * second);
      const bool stepwise = c.state == RideState::Stopped;
      // A move during a stepwise ride leaves it at a stop. The other moves end paused, also those
      // after the end, because `Run` reaches the end by a continuous ride.
      EXPECT_EQ(after.state, stepwise ? RideState::Stopped : RideState::Paused);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(StatesAndCommands, StateTable, testing::ValuesIn(kTable), kCaseName);

// Counts the rows for each pair instead of looking one up: a missing pair gives 0 and a duplicate
// gives 2, and both fail.
TEST(StateTableRows, EveryStateHasARowForEveryCommand) {
  for (std::size_t s = 0; s < ride::kStates; ++s) {
    for (std::size_t c = 0; c < ride::kCommands; ++c) {
      int rows = 0;
      for (const ride::Transition& t : ride::kTransitions) {
        rows += static_cast<std::size_t>(t.from) == s && static_cast<std::size_t>(t.command) == c;
      }
      EXPECT_EQ(rows, 1) << "state " << s << " command " << c;
    }
  }
}

// ---- where a move lands, at the edges of the ride ----

struct MoveCase {
  const char* name;
  RideState state;
  // The kind of ride decides whether a move waits as Stopped or as Paused, which matters after the
  // end, where the state alone does not tell.
  ride::RunKind kind;
  int counter;
  Command command;
  // The second asked for by a jump. The cases for the two steps pass 0.
  std::int32_t asked;
  // Empty where the command must not move the ride.
  std::optional<ride::MoveTarget> target;
};

class MoveTargets : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTargets, LandOnAWholeSecondWithinTheRide) {
  const MoveCase& c = GetParam();
  // Calls the rule alone, without a form or toolkit, so a counter can be set up directly that a
  // played ride would take long to reach.
  const auto target = ride::MoveOf(c.state, c.command, {c.kind, static_cast<std::int16_t>(c.counter)}, c.asked);
  ASSERT_EQ(target.has_value(), c.target.has_value());
  // Both are empty here, as the line above has made sure, so there is nothing left to compare.
  if (!target) return;
  EXPECT_EQ(target->second, c.target->second);
  EXPECT_EQ(target->state, c.target->state);
}

using ride::RunKind;
// Counter 460 lies between 457 and 482, the places of seconds 3 and 4: back gives 2 and forward 4,
// not the start of the second under way. Requests outside the ride are limited to its ends, 99 to
// 25 and -3 to 0. Landing on 25 gives Ended for either kind of ride.
INSTANTIATE_TEST_SUITE_P(
    Edges, MoveTargets,
    testing::Values(
        MoveCase{"back_from_mid_second_goes_to_the_second_before", RideState::Paused, RunKind::Continuous, 460,
                 Command::StepBack, 0, ride::MoveTarget{2, RideState::Paused}},
        MoveCase{"on_from_mid_second_goes_to_the_next", RideState::Paused, RunKind::Continuous, 460,
                 Command::StepForward, 0, ride::MoveTarget{4, RideState::Paused}},
        MoveCase{"back_from_the_last_frame_of_second_0_goes_to_its_first", RideState::Paused, RunKind::Continuous,
                 396, Command::StepBack, 0, ride::MoveTarget{0, RideState::Paused}},
        MoveCase{"back_at_the_first_frame_goes_nowhere", RideState::Paused, RunKind::Continuous, 382,
                 Command::StepBack, 0, std::nullopt},
        MoveCase{"stepwise_back_from_1_shows_second_0", RideState::Stopped, RunKind::Stepwise, 407,
                 Command::StepBack, 0, ride::MoveTarget{0, RideState::Stopped}},
        MoveCase{"stepwise_on_from_24_ends_the_ride", RideState::Stopped, RunKind::Stepwise, 982,
                 Command::StepForward, 0, ride::MoveTarget{25, RideState::Ended}},
        MoveCase{"goto_25_ends_the_ride", RideState::Paused, RunKind::Continuous, 620, Command::GoTo, 25,
                 ride::MoveTarget{25, RideState::Ended}},
        MoveCase{"goto_beyond_the_ride_is_kept_within_it", RideState::Stopped, RunKind::Stepwise, 632,
                 Command::GoTo, 99, ride::MoveTarget{25, RideState::Ended}},
        MoveCase{"goto_below_0_is_kept_within_it", RideState::Stopped, RunKind::Stepwise, 632, Command::GoTo,
                 -3, ride::MoveTarget{0, RideState::Stopped}},
        MoveCase{"goto_the_second_on_screen_goes_nowhere", RideState::Stopped, RunKind::Stepwise, 632,
                 Command::GoTo, 10, std::nullopt},
        MoveCase{"back_after_the_end_stops_at_24", RideState::Ended, RunKind::Stepwise, 1007, Command::StepBack,
                 0, ride::MoveTarget{24, RideState::Stopped}},
        MoveCase{"back_after_a_continuous_end_pauses_at_24", RideState::Ended, RunKind::Continuous, 1007,
                 Command::StepBack, 0, ride::MoveTarget{24, RideState::Paused}},
        MoveCase{"goto_25_after_the_end_goes_nowhere", RideState::Ended, RunKind::Continuous, 1007, Command::GoTo,
                 25, std::nullopt},
        MoveCase{"at_rest_nothing_moves", RideState::AtRest, RunKind::Continuous, 382, Command::GoTo, 10,
                 std::nullopt}),
    kCaseName);

// ---- a move leaves the scene as a ride stopped there ----

struct BoxesCase {
  const char* name;
  std::vector<int> boxes;  // Check indices ticked before the ride
  // Whether the number boxes are switched on as well.
  bool numbers;
};

class MovedScene : public RideFixture, public testing::WithParamInterface<BoxesCase> {
 protected:
  // Ticks through the click helpers rather than by setting values, so the form's own reactions to
  // a click take place. Called once at rest: the ticks outlast the re-arming between the rides of
  // a test.
  void Tick() {
    for (int i : GetParam().boxes) ClickCheck(form, i);
    if (GetParam().numbers) ClickCheck1(form);
  }

  // The scene at every counter of a ride played through untouched.
  std::vector<Scene> PlayedContinuous() {
    // Indexed by the counter itself, up to 1007. Entries for counters that were not seen keep the
    // default scene.
    std::vector<Scene> scenes(1008);
    // Written again on each pass, so the last pass at a counter is the one that stays.
    toolkit.onPass = [&] { scenes[static_cast<std::size_t>(CounterOnScreen(form))] = SceneOf(form); };
    form.Cmdスタート_Click();
    // Taken after the call returns, so it is the finished scene and not one from the last frame's
    // wait.
    scenes[1007] = SceneOf(form);
    form.Cmdスタート_Click();  // back at rest
    return scenes;
  }
  std::vector<Scene> PlayedStepwise() {
    std::vector<Scene> scenes(1008);
    toolkit.onPass = [&] {
      if (!Clickable(form.Cmd次)) return;
      // Stored before the press, while the stop is still on screen. Only the places of seconds 1
      // to 24 are filled this way; 1007 is added after the ride.
      scenes[static_cast<std::size_t>(CounterOnScreen(form))] = SceneOf(form);
      form.Cmd次_Click();
    };
    form.Cmd順次_Click();
    scenes[1007] = SceneOf(form);
    // Re-arms, so the caller gets the form back at rest.
    form.Cmd順次_Click();
    return scenes;
  }
};

// Jumped to each second from a paused frame in the middle of a second, then resumed: every frame from there to
// the end is the frame the untouched ride drew at that counter, poses included.
TEST_P(MovedScene, ContinuousJumpToEverySecondThenResume) {
  Tick();
  // Recorded with the same boxes ticked as in the rides below, since the scenes include lines and
  // numbers.
  const std::vector<Scene> played = PlayedContinuous();
  for (std::int32_t second = 0; second <= 25; ++second) {
    SCOPED_TRACE("second " + std::to_string(second));
    // Second 12, for example, is counter 682, ten frames after the frame at which the jump is
    // asked.
    const int target = 382 + 25 * second;
    bool moved = false;
    int mismatches = 0;
    toolkit.onPass = [&] {
      const int counter = CounterOnScreen(form);
      if (!moved && counter == 672) {  // second 12, mid-second
        // Paused first, so the jump starts from Paused and the ride then holds at the target until
        // resumed below.
        form.TimeControl_Click(Command::PauseResume);
        form.TimeControl_Click(Command::GoTo, second);
        moved = true;
        return;
      }
      if (!moved) return;
      if (form.Status.State() == RideState::Paused) {
        if (counter != target) return;  // the rest of the wait in which the move was asked
        // Resumes and falls through, so the frame the jump landed on is compared as well. A jump
        // to 25 ends the ride, leaving the final scene to be checked after the call.
        form.TimeControl_Click(Command::PauseResume);
      }
      // Counted instead of expected on each pass, so one shifted line gives one failure and not
      // hundreds.
      if (!(SceneOf(form) == played[static_cast<std::size_t>(counter)])) ++mismatches;
    };
    form.Cmdスタート_Click();
    EXPECT_TRUE(moved);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(SceneOf(form), played[1007]);
    // Re-arms for the next second of the loop.
    form.Cmdスタート_Click();
  }
}

// At a stop of the stepwise ride, taken to each second: the step that ride draws there; 次 then goes on from it
// through the steps of the untouched ride. Second 0, which that ride never shows, is the continuous ride's first
// frame with the stepwise ride's lines.
TEST_P(MovedScene, StepwiseJumpToEverySecondThenNext) {
  Tick();
  // Both recordings leave the form at rest, so they can follow each other and the loop can start a
  // ride at once.
  const std::vector<Scene> played = PlayedStepwise();
  const std::vector<Scene> continuous = PlayedContinuous();
  for (std::int32_t second = 0; second <= 25; ++second) {
    SCOPED_TRACE("second " + std::to_string(second));
    bool moved = false;
    std::vector<int> stops;
    int mismatches = 0;
    toolkit.onPass = [&] {
      // Passes in which Next takes no click are not stops, and are left out of `stops`.
      if (!Clickable(form.Cmd次)) return;
      const int counter = CounterOnScreen(form);
      if (!moved && counter == 682) {  // the stop at second 12
        form.TimeControl_Click(Command::GoTo, second);
        moved = true;
        // Returns without pressing Next, so the next clickable pass shows where the jump landed.
        return;
      }
      if (moved) {
        stops.push_back(counter);
        // The stepwise recording has no scene for second 0. The rider, the pose and the time are
        // compared with the continuous ride, while lines and numbers are left out, as they need
        // not agree between the two kinds.
        if (counter == 382) {
          const Scene at = SceneOf(form), first = continuous[382];
          EXPECT_EQ(at.rider, first.rider);
          EXPECT_EQ(at.shown, first.shown);
          EXPECT_EQ(at.time, " 0 ");
        } else if (!(SceneOf(form) == played[static_cast<std::size_t>(counter)])) {
          ++mismatches;
        }
      }
      form.Cmd次_Click();
    };
    form.Cmd順次_Click();
    EXPECT_TRUE(moved);
    EXPECT_EQ(mismatches, 0);
    std::vector<int> expected;
    // From the target up to 24: a jump to 24 leaves the single stop 982, and a jump to 25 leaves
    // none.
    for (int s = second; s < 25; ++s) expected.push_back(382 + 25 * s);
    // Second 12 is where the jump is asked, so it would be a jump to the second already on screen.
    if (second != 12) EXPECT_EQ(stops, expected);
    EXPECT_EQ(SceneOf(form), played[1007]);
    ExpectFinished();
    form.Cmd順次_Click();
  }
}

// The boxes are ticked in pairs so that two lines are drawn during the ride, once with their
// numbers. The first case has none ticked and shows that a move then leaves the lines at rest.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MovedScene,
    testing::Values(BoxesCase{"none", {}, false}, BoxesCase{"h_and_minus_h_with_numbers", {2, 3}, true},
                    BoxesCase{"w_and_minus_w", {0, 1}, false}, BoxesCase{"l_and_minus_l", {4, 5}, false}),
    kCaseName);

// ---- after the end ----

class AfterTheEnd : public RideFixture {};

TEST_F(AfterTheEnd, BackFromAContinuousEndPausesAt24AndResumesToTheEnd) {
  form.Cmdスタート_Click();
  std::optional<int> pausedAt;
  toolkit.onPass = [&] {
    // The first paused pass does the checks and resumes; `pausedAt` keeps later passes from doing
    // it again.
    if (pausedAt || form.Status.State() != RideState::Paused) return;
    pausedAt = CounterOnScreen(form);
    EXPECT_EQ(form.Label3.Caption.get(), " 24 ");
    EXPECT_FALSE(Clickable(form.Cmdスタート));  // a ride again: its start buttons take no click
    EXPECT_FALSE(Clickable(form.Cmd順次));
    form.TimeControl_Click(Command::PauseResume);
  };
  // The ride goes on inside this call: it pauses at 24, is resumed by `onPass` and plays to the
  // end before the call returns. `onPass` must therefore be set beforehand.
  form.TimeControl_Click(Command::StepBack);
  EXPECT_EQ(pausedAt, 982);
  EXPECT_EQ(form.Status.State(), RideState::Ended);
  ExpectFinished();
}

TEST_F(AfterTheEnd, BackFromAStepwiseEndStopsAt24WithNext) {
  // Also clears `onPass` when it is done, so the presses recorded below belong to the move alone.
  PlayStepwise();
  ExpectFinished();
  std::vector<int> stops;
  toolkit.onPass = [&] {
    if (!Clickable(form.Cmd次)) return;
    stops.push_back(CounterOnScreen(form));
    form.Cmd次_Click();
  };
  form.TimeControl_Click(Command::StepBack);
  // One stop and one press lead back to the end.
  EXPECT_EQ(stops, std::vector<int>{982});
  ExpectFinished();
  form.Cmd順次_Click();  // もう１度 re-arms as after any ride
  ExpectAtRest();
  EXPECT_EQ(form.Status.State(), RideState::AtRest);
}

// ---- the pace around a pause ----

struct HoldCase {
  const char* name;
  // The least length of the hold, which ends at the first pass that has reached it. The test
  // subtracts the length measured, not this one.
  std::uint32_t holdTicks;
};

class PausedPace : public RideFixture, public testing::WithParamInterface<HoldCase> {};

// Paused at about 3 s of the ride, held, resumed: every frame once and in order, and outside the hold the ride
// keeps the 10 ms a frame it has untouched (6261 ticks at one tick a pass), a short hold as a long one.
TEST_P(PausedPace, AHoldAddsOnlyItself) {
  toolkit.ticks = 1000;
  toolkit.ticksPerPass = 1;
  std::vector<int> counters;
  std::optional<std::uint32_t> heldFrom, heldTo;
  toolkit.onPass = [&] {
    const int counter = CounterOnScreen(form);
    if (counters.empty() || counters.back() != counter) counters.push_back(counter);
    // 3000 ticks after the start, about 300 frames of 10 ticks into the ride.
    if (!heldFrom && toolkit.ticks >= 4000) {
      heldFrom = toolkit.ticks;
      form.TimeControl_Click(Command::PauseResume);
    }
    // Cannot be true in the pass that paused, because the holds are longer than 0 ticks and the
    // clock does not move within this function.
    if (heldFrom && !heldTo && toolkit.ticks >= *heldFrom + GetParam().holdTicks) {
      EXPECT_EQ(form.Status.State(), RideState::Paused);
      heldTo = toolkit.ticks;
      form.TimeControl_Click(Command::PauseResume);
    }
  };
  form.Cmdスタート_Click();
  ASSERT_TRUE(heldTo);
  ASSERT_EQ(counters.size(), 626u);
  for (std::size_t i = 0; i < counters.size(); ++i) ASSERT_EQ(counters[i], 382 + static_cast<int>(i));
  // Taking off the hold leaves the ride's own time. If a hold of 50 ticks counted as lag, the
  // schedule would catch it up with shorter waits and about 6211 would remain, below the lower
  // limit.
  const std::uint32_t ride = toolkit.ticks - 1000 - (*heldTo - *heldFrom);
  EXPECT_GE(ride, 6255u);
  EXPECT_LE(ride, 6265u);
  ExpectFinished();
}

// The lengths lie on both sides of the 500 ticks above which a lag is a stall: 1000 would start
// the schedule afresh anyway, while 50 and 5 would be caught up. The last hold is 5 ticks, half a
// frame's wait.
INSTANTIATE_TEST_SUITE_P(Holds, PausedPace,
                         testing::Values(HoldCase{"one_second", 1000}, HoldCase{"shorter_than_a_stall", 50},
                                         HoldCase{"five_frames", 5}),
                         kCaseName);

// ---- real-time speed ----

TEST(RealTimePace, EachSecondLastsOneRealSecondSharedEvenlyByItsFrames) {
  std::int32_t total = 0;
  for (std::int32_t second = 0; second <= 25; ++second) {
    std::int32_t sum = 0;
    std::vector<std::int32_t> waits;
    for (int counter = 382; counter <= 1007; ++counter) {
      if (ride::SecondsOfFrame(static_cast<std::int16_t>(counter)) != second) continue;
      // The first frame of a second must be due exactly on that second, so rounding inside one
      // second cannot carry over into the next.
      if (waits.empty()) EXPECT_EQ(runs::RealTimeDue(counter), 1000 * second);
      waits.push_back(runs::RealTimeWait(static_cast<std::int16_t>(counter)));
      sum += waits.back();
    }
    SCOPED_TRACE("second " + std::to_string(second));
    EXPECT_EQ(sum, 1000);
    const auto n = static_cast<std::int32_t>(waits.size());
    for (std::int32_t w : waits) {
      // Whole milliseconds cannot always be shared equally, so waits may differ by one. With 15
      // frames, ten waits of 67 and five of 66 make 1000.
      EXPECT_GE(w, 1000 / n);
      EXPECT_LE(w, 1000 / n + 1);
    }
    total += sum;
  }
  // Seconds 0 to 25 are 26 seconds, as the last one is also shown for its full length.
  EXPECT_EQ(total, 26000);
}

class RealTimeRide : public RideFixture {};

// The time display keeps step with a stopwatch: it turns to s at s real seconds after the first frame.
TEST_F(RealTimeRide, TheTimeDisplayTurnsEachWholeSecond) {
  form.RealTime_Click();
  toolkit.ticks = 5000;
  toolkit.ticksPerPass = 1;
  std::vector<std::uint32_t> turned;
  std::string last;
  toolkit.onPass = [&] {
    // `last` starts empty, so the first display, " 0 ", is recorded too and serves as the zero of
    // the stopwatch.
    if (form.Label3.Caption.get() == last) return;
    last = form.Label3.Caption.get();
    turned.push_back(toolkit.ticks);
  };
  form.Cmdスタート_Click();
  ASSERT_EQ(turned.size(), 26u);
  for (std::size_t s = 0; s < turned.size(); ++s) {
    // The allowance stays at one tick for every second, however late in the ride: a wait may end a
    // pass late, but the lateness must not add up.
    EXPECT_NEAR(static_cast<double>(turned[s] - turned[0]), 1000.0 * static_cast<double>(s), 1.0) << s;
  }
  EXPECT_NEAR(static_cast<double>(toolkit.ticks - 5000), 26000.0, 2.0);
  ExpectFinished();
}

TEST_F(RealTimeRide, OffByDefaultAndOffAgainAtASecondPress) {
  EXPECT_FALSE(form.Status.RealTime());
  form.RealTime_Click();
  form.RealTime_Click();
  toolkit.ticksPerPass = 1;
  form.Cmdスタート_Click();
  // Compared as an absolute value, so it relies on the scripted clock standing at 0 when the ride
  // starts. 6261 is 626 waits of 10 ticks and the one pass by which a busy wait ends late.
  EXPECT_EQ(toolkit.ticks, 6261u);
}

}  // namespace
