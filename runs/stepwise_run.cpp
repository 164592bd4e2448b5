// The stepwise run: the ride one lesson second at a time, each step released by the Next button, or taken to
// another second by a time control while it waits.
#include "ride/frame.h"
#include "toolkit/toolkit.h"
#include "window/form1.h"

using toolkit::kFalse;
using toolkit::kTrue;

void Form1::Cmd次_Click() { NextFlag = 1; }

void Form1::Cmd順次_Click() {
  NextFlag = 0;
  if (hito[0].Left != ride::kRestLeft) {
    Rearm();
    return;
  }
  Cmdスタート.Enabled = kFalse;
  Cmd順次.Enabled = kFalse;
  Cmd次.Visible = kTrue;
  // The run starts at second 1, so its first pose switch is made once, here.
  hito[0].Visible = kFalse;
  hito[2].Visible = kTrue;
  RunStepwise(ride::kFirstStep, false);
}

void Form1::RunStepwise(std::int16_t RideCounter, bool moved) {
  const ride::RideControls ride{hito, Label3, {Check, Check1, Line1, Line2, Line3, Text1}};
  ride::PoseRows rows = ride::PoseRows::FromSecond2;
  for (;;) {
    Cmd次.Enabled = kFalse;
    Status.Set(ride::RideState::Riding);
    Status.Set(ride::RidePlace{ride::RunKind::Stepwise, RideCounter});
    const std::int16_t Seconds = ride::SecondsOfStep(RideCounter);
    if (moved) {
      ride::DrawFrameAt(ride, RideCounter, Seconds, ride::RunKind::Stepwise);
    } else {
      ride::DrawFrame(ride, RideCounter, Seconds, rows, ride::RunKind::Stepwise);
    }
    // Second 0, which only a time control shows, leaves the first switch to the step after it.
    rows = Seconds == 0 ? ride::PoseRows::All : ride::PoseRows::FromSecond2;
    moved = false;
    if (Seconds >= ride::kLastSecond) break;
    Cmd次.Enabled = kTrue;
    Status.Set(ride::RideState::Stopped);
    WaitForNext();
    if (const std::optional<std::int16_t> to = TakeMove()) {
      RideCounter = *to;
      moved = true;
    } else {
      RideCounter = static_cast<std::int16_t>(RideCounter + ride::kStepFrames);
    }
  }
  Status.Set(ride::RideState::Ended);
  OfferOnceMore();
  Cmd次.Visible = kFalse;
}

// Only an event can set NextFlag, so waiting blocked in the event processing costs no processor time.
// Several presses within one pass release one step: the flag holds no count. A time control's move ends the
// wait too.
void Form1::WaitForNext() {
  do {
    toolkit_.ProcessPendingEventsOrWait();
  } while (NextFlag == 0 && !moveTo_);
  NextFlag = 0;
}
