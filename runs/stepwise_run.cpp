// The stepwise run: the ride one lesson second at a time, each step released by the Next button.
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
  const ride::RideControls ride{hito, Label3, {Check, Check1, Line1, Line2, Line3, Text1}};
  for (std::int16_t RideCounter = ride::kFirstStep; RideCounter <= ride::kLastFrame;
       RideCounter += ride::kStepFrames) {
    Cmd次.Enabled = kFalse;
    const std::int16_t Seconds = ride::SecondsOfStep(RideCounter);
    ride::DrawFrame(ride, RideCounter, Seconds, ride::PoseRows::FromSecond2, ride::RunKind::Stepwise);
    if (Seconds < ride::kLastSecond) {
      Cmd次.Enabled = kTrue;
      WaitForNext();
    }
  }
  OfferOnceMore();
  Cmd次.Visible = kFalse;
}

// Only an event can set NextFlag, so waiting blocked in the event processing costs no processor time.
// Several presses within one pass release one step: the flag holds no count.
void Form1::WaitForNext() {
  do {
    toolkit_.ProcessPendingEventsOrWait();
  } while (NextFlag == 0);
  NextFlag = 0;
}
