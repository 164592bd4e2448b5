// The teacher's time controls, as the state table has them: pause and resume, and moves to a whole second.
#include "window/form1.h"
#include "toolkit/toolkit.h"

using toolkit::kFalse;
using toolkit::kTrue;

void Form1::TimeControl_Click(ride::Command command, std::int32_t Seconds) {
  const ride::RideState state = Status.State();
  switch (ride::EffectOf(state, command)) {
    case ride::Effect::Pause:
      Status.Set(ride::RideState::Paused);
      return;
    case ride::Effect::Resume:
      Status.Set(ride::RideState::Riding);
      return;
    case ride::Effect::Move:
      break;
    default:
      return;  // the lesson's buttons have handlers of their own; elsewhere the control is disabled
  }
  const std::optional<ride::MoveTarget> target = ride::MoveOf(state, command, Status.Place(), Seconds);
  if (!target) return;
  moveTo_ = target->second;
  Status.Set(target->state);
  if (state != ride::RideState::Ended) return;  // the run takes the move at its wait

  // An ended ride taken back goes on as a ride of its kind again, its start buttons disabled as in any ride.
  Cmdスタート.Enabled = kFalse;
  Cmd順次.Enabled = kFalse;
  const std::int16_t counter = *TakeMove();
  if (Status.Place().kind == ride::RunKind::Continuous) {
    RunContinuous(counter, true);
  } else {
    NextFlag = 0;
    Cmd次.Visible = kTrue;
    RunStepwise(counter, true);
  }
}

void Form1::RealTime_Click() { Status.SetRealTime(!Status.RealTime()); }

void Form1::WaitWhilePaused() {
  while (Status.State() == ride::RideState::Paused && !moveTo_) toolkit_.ProcessPendingEventsOrWait();
}

std::optional<std::int16_t> Form1::TakeMove() {
  if (!moveTo_) return std::nullopt;
  const std::int32_t second = *moveTo_;
  moveTo_.reset();
  return ride::CounterOfSecond(second);
}
