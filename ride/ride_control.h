// The ride's states and every transition between them, the lesson's buttons and the teacher's time controls
// alike: one table that Form1's handlers follow and both front ends' control bars read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ride/ride_math.h"

namespace ride {

// Riding: a continuous ride playing, or a stepwise ride drawing a step. Paused: a continuous ride held by the
// teacher. Stopped: a stepwise ride waiting for 次. Ended: either ride at 25 s, the start buttons offering
// もう１度.
enum class RideState : std::uint8_t { AtRest, Riding, Paused, Stopped, Ended };

enum class Command : std::uint8_t {
  Start,        // Cmdスタート
  Stepwise,     // Cmd順次
  Next,         // Cmd次
  Exit,         // Cmd終了
  PauseResume,  // 一時停止 / 再開
  StepBack,     // １秒戻る
  StepForward,  // １秒進む
  GoTo,         // to a whole second from 0 to 25
};

enum class Effect : std::uint8_t {
  None,          // the control is disabled or hidden in this state: nothing happens
  Ride,          // the continuous ride from its first frame
  RideStepwise,  // the stepwise ride from its first step
  Rearm,         // a start button after a ride: the scene back at rest
  ReleaseStep,   // 次 at a stop: the next step
  End,           // the program ends at once
  Pause,
  Resume,        // on from the frame on screen, at the ride's pace
  Move,          // the ride taken to a whole second, its kind kept (MoveOf says where and into which state)
};

struct Transition {
  RideState from;
  Command command;
  Effect effect;
};

inline constexpr std::size_t kStates = 5;
inline constexpr std::size_t kCommands = 8;

// Every state with every command. A start button is disabled for the whole of a ride, 次 hidden outside the
// stepwise ride and disabled while a step is drawn; 終了 works wherever events are taken. At rest no ride
// is there to move; 再開 belongs to the continuous ride, 次 to the stepwise one.
inline constexpr std::array<Transition, kStates * kCommands> kTransitions{{
    {RideState::AtRest, Command::Start, Effect::Ride},
    {RideState::AtRest, Command::Stepwise, Effect::RideStepwise},
    {RideState::AtRest, Command::Next, Effect::None},
    {RideState::AtRest, Command::Exit, Effect::End},
    {RideState::AtRest, Command::PauseResume, Effect::None},
    {RideState::AtRest, Command::StepBack, Effect::None},
    {RideState::AtRest, Command::StepForward, Effect::None},
    {RideState::AtRest, Command::GoTo, Effect::None},

    {RideState::Riding, Command::Start, Effect::None},
    {RideState::Riding, Command::Stepwise, Effect::None},
    {RideState::Riding, Command::Next, Effect::None},
    {RideState::Riding, Command::Exit, Effect::End},
    {RideState::Riding, Command::PauseResume, Effect::Pause},
    {RideState::Riding, Command::StepBack, Effect::Move},
    {RideState::Riding, Command::StepForward, Effect::Move},
    {RideState::Riding, Command::GoTo, Effect::Move},

    {RideState::Paused, Command::Start, Effect::None},
    {RideState::Paused, Command::Stepwise, Effect::None},
    {RideState::Paused, Command::Next, Effect::None},
    {RideState::Paused, Command::Exit, Effect::End},
    {RideState::Paused, Command::PauseResume, Effect::Resume},
    {RideState::Paused, Command::StepBack, Effect::Move},
    {RideState::Paused, Command::StepForward, Effect::Move},
    {RideState::Paused, Command::GoTo, Effect::Move},

    {RideState::Stopped, Command::Start, Effect::None},
    {RideState::Stopped, Command::Stepwise, Effect::None},
    {RideState::Stopped, Command::Next, Effect::ReleaseStep},
    {RideState::Stopped, Command::Exit, Effect::End},
    {RideState::Stopped, Command::PauseResume, Effect::None},
    {RideState::Stopped, Command::StepBack, Effect::Move},
    {RideState::Stopped, Command::StepForward, Effect::Move},
    {RideState::Stopped, Command::GoTo, Effect::Move},

    {RideState::Ended, Command::Start, Effect::Rearm},
    {RideState::Ended, Command::Stepwise, Effect::Rearm},
    {RideState::Ended, Command::Next, Effect::None},
    {RideState::Ended, Command::Exit, Effect::End},
    {RideState::Ended, Command::PauseResume, Effect::None},
    {RideState::Ended, Command::StepBack, Effect::Move},
    {RideState::Ended, Command::StepForward, Effect::None},
    {RideState::Ended, Command::GoTo, Effect::Move},
}};

[[nodiscard]] constexpr Effect EffectOf(RideState state, Command command) {
  for (const Transition& t : kTransitions) {
    if (t.from == state && t.command == command) return t.effect;
  }
  return Effect::None;
}

// Where a ride stands: its kind, and the counter of the frame or step on screen.
struct RidePlace {
  RunKind kind = RunKind::Continuous;
  std::int16_t counter = kFirstFrame;
};

// The whole second the time display reads at this place, by the rule of the place's run.
[[nodiscard]] std::int32_t ShownSecond(const RidePlace& place);

// Where a move lands, and the state it leaves the ride in.
struct MoveTarget {
  std::int32_t second;  // 0 to 25
  RideState state;
};

// The target of a time control: one second back or on from the second shown, or the second asked for, kept
// within 0 to 25. The ride lands on that second's counter, where both runs show it. At 25 the ride has ended,
// as a ride that reached it; before that a continuous ride is paused there and a stepwise one stops there, its
// next 次 going on from it, from second 0 too. None where the ride is already on that counter, or where the
// state takes no move.
[[nodiscard]] std::optional<MoveTarget> MoveOf(RideState state, Command command, const RidePlace& place,
                                               std::int32_t askedSecond = 0);

}  // namespace ride
