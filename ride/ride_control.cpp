// Where the teacher's time controls take a ride, from the second on screen and the frame rule of its run.
#include "ride/ride_control.h"

#include <algorithm>

namespace ride {

std::int32_t ShownSecond(const RidePlace& place) {
  return place.kind == RunKind::Continuous ? SecondsOfFrame(place.counter)
                                                 : SecondsOfStep(place.counter);
}

std::optional<MoveTarget> MoveOf(RideState state, Command command, const RidePlace& place,
                                 std::int32_t askedSecond) {
  if (EffectOf(state, command) != Effect::Move) return std::nullopt;
  const std::int32_t shown = ShownSecond(place);
  std::int32_t second = askedSecond;
  if (command == Command::StepBack) second = shown - 1;
  if (command == Command::StepForward) second = shown + 1;
  second = std::clamp<std::int32_t>(second, 0, kLastSecond);
  if (CounterOfSecond(second) == place.counter) return std::nullopt;
  if (second == kLastSecond) return MoveTarget{second, RideState::Ended};
  return MoveTarget{second, place.kind == RunKind::Continuous ? RideState::Paused : RideState::Stopped};
}

}  // namespace ride
