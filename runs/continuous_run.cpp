// The continuous run: the whole ride at one 10 ms wait per frame, on its schedule, and the re-arm after a ride.
// A pause holds it on the frame on screen; a time control takes it to a whole second at its next wait.
#include "ride/frame.h"
#include "runs/pace_schedule.h"
#include "runs/real_time_pace.h"
#include "runs/wait_ticks.h"
#include "toolkit/toolkit.h"
#include "window/form1.h"

using toolkit::kFalse;
using toolkit::kTrue;

// After a ride the first press of either start button only puts the scene back at rest.
void Form1::Rearm() {
  Cmdスタート.Caption = "スタート";
  Cmd順次.Caption = "１秒毎スタート";
  Label3.Caption = "";
  ResetScene();
  Status.Set(ride::RideState::AtRest);
}

void Form1::Cmdスタート_Click() {
  if (hito[0].Left != ride::kRestLeft) {
    Rearm();
    return;
  }
  Cmdスタート.Enabled = kFalse;
  Cmd順次.Enabled = kFalse;
  Status.Set(ride::RideState::Riding);
  RunContinuous(ride::kFirstFrame, false);
}

void Form1::RunContinuous(std::int16_t RideCounter, bool moved) {
  const ride::RideControls ride{hito, Label3, {Check, Check1, Line1, Line2, Line3, Text1}};
  runs::PaceSchedule schedule;  // frame k is due 10k ms after the first, whatever a frame's paint took
  for (;;) {
    const std::int32_t Seconds = ride::SecondsOfFrame(RideCounter);
    Status.Set(ride::RidePlace{ride::RunKind::Continuous, RideCounter});
    if (moved) {
      ride::DrawFrameAt(ride, RideCounter, Seconds, ride::RunKind::Continuous);
    } else {
      ride::DrawFrame(ride, RideCounter, Seconds, ride::PoseRows::All, ride::RunKind::Continuous);
    }
    moved = false;
    if (Status.State() == ride::RideState::Riding) {
      WaitTicks(schedule, Status.RealTime() ? runs::RealTimeWait(RideCounter) : 10);
    }
    if (Status.State() == ride::RideState::Paused) {
      WaitWhilePaused();
      schedule = {};  // resumed: the next frame's wait is a whole one again
    }
    if (const std::optional<std::int16_t> to = TakeMove()) {
      RideCounter = *to;
      moved = true;
      continue;
    }
    if (RideCounter == ride::kLastFrame) break;
    ++RideCounter;
  }
  Status.Set(ride::RideState::Ended);
  OfferOnceMore();
}

// Both runs end so: the start buttons offer the ride once more and take clicks again.
void Form1::OfferOnceMore() {
  Cmdスタート.Caption = "もう１度";
  Cmd順次.Caption = "１秒毎　もう１度";
  Cmdスタート.Enabled = kTrue;
  Cmd順次.Enabled = kTrue;
}

void Form1::WaitTicks(runs::PaceSchedule& schedule, std::int32_t ms) { runs::WaitTicks(toolkit_, schedule, ms); }
