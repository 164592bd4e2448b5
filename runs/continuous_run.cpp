// The continuous run: the whole ride at one 10 ms wait per frame, and the re-arm after a ride.
#include "ride/overlay.h"
#include "ride/ride_math.h"
#include "ride/rider.h"
#include "runs/wait_ticks.h"
#include "window/form1.h"
#include "window/toolkit.h"

using toolkit::kFalse;
using toolkit::kTrue;

// After a ride the first press of either start button only puts the scene back at rest.
void Form1::Rearm() {
  Cmdスタート.Caption = "スタート";
  Cmd順次.Caption = "１秒毎スタート";
  Label3.Caption = "";
  ResetScene();
}

void Form1::Cmdスタート_Click() {
  if (hito[0].Left != 3700.0f) {
    Rearm();
    return;
  }
  Cmdスタート.Enabled = kFalse;
  Cmd順次.Enabled = kFalse;
  const ride::OverlayControls overlay{Check, Check1, Line1, Line2, Line3, Text1};
  for (std::int16_t RideCounter = ride::kFirstFrame; RideCounter <= ride::kLastFrame; ++RideCounter) {
    const std::int32_t Seconds = ride::SecondsOfFrame(RideCounter);
    ride::ShowSeconds(Label3, Seconds);
    ride::SwitchPose(hito, Seconds, ride::PoseRows::All);
    const std::int32_t RiderLeft = ride::RiderLeftOf(RideCounter);
    const std::int32_t RiderTop = ride::RiderTopOf(RiderLeft, Seconds);
    ride::PlaceRider(hito, RiderLeft, RiderTop);
    ride::DrawOverlay(overlay, RideCounter, RiderLeft, RiderTop, ride::RunKind::Continuous);
    WaitTicks(10);
  }
  Cmdスタート.Caption = "もう１度";
  Cmd順次.Caption = "１秒毎　もう１度";
  Cmdスタート.Enabled = kTrue;
  Cmd順次.Enabled = kTrue;
}

void Form1::WaitTicks(std::int32_t ms) { runs::WaitTicks(toolkit_, ms); }
