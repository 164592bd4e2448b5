// Draws the measurement lines of the ticked quantities and writes the heights beside the "H" lines.
#include "ride/overlay.h"

#include <string>

#include "toolkit/controls.h"

namespace ride {

namespace {

// Reference geometry against the background picture, twips.
constexpr float kFootX = 4100;         // vertical through the foot of the slope
constexpr float kGroundY = 6220;       // ground level
constexpr float kReferenceTopY = 3000; // upper end of the vertical drawn with "W"
constexpr float kTopLevelY = 3350;     // level of the top landing
constexpr float kTopLevelLeft = 3900;
constexpr float kTopLevelRight = 11000;
constexpr float kSlopeTopX = 10424;    // x of the top end of the slope
constexpr float kSlopeTopEndX = 10421; // top end of the slope, for "-L"
constexpr float kSlopeTopEndY = 3370;

void SetLine(toolkit::Line& line, float x1, float y1, float x2, float y2) {
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
}

bool Ticked(const toolkit::CheckBox& box) { return box.Value == 1; }

// Puts the number box beside its vertical line, from the values the controls hold.
void PlaceNumber(toolkit::TextBox& box, const toolkit::Line& line, float markX, std::int32_t centimetres) {
  box.Left = markX;
  const float y2 = line.Y2;
  const float height = box.Height;
  const float y1 = line.Y1;
  box.Top = ToSingle(NumberBoxTop(y2, height, y1));
  box.Text = std::to_string(centimetres);
}

}  // namespace

void DrawOverlay(const OverlayControls& c, std::int16_t RideCounter, std::int32_t RiderLeft,
                 std::int32_t RiderTop, RunKind kind) {
  const float markX = ToSingle(MarkX(RiderLeft));
  const float markY = ToSingle(MarkY(RiderTop));

  if (Ticked(c.Check[0])) {  // W
    SetLine(c.Line1, kFootX, markY, markX, markY);
    SetLine(c.Line3, kFootX, kGroundY, kFootX, kReferenceTopY);
  }
  if (Ticked(c.Check[1])) {  // -W
    SetLine(c.Line2, markX, markY, kSlopeTopX, markY);
  }
  if (Ticked(c.Check[2])) {  // H
    SetLine(c.Line1, markX, kGroundY, markX, ToSingle(HeightLineTop(RiderTop, kind)));
    if (Ticked(c.Check1)) PlaceNumber(c.Text1[0], c.Line1, markX, CentimetresRisen(RideCounter));
  }
  if (Ticked(c.Check[3])) {  // -H
    SetLine(c.Line2, markX, kTopLevelY, markX, markY);
    SetLine(c.Line3, kTopLevelLeft, kTopLevelY, kTopLevelRight, kTopLevelY);
    if (Ticked(c.Check1)) PlaceNumber(c.Text1[1], c.Line2, markX, CentimetresToRise(RideCounter));
  }
  if (Ticked(c.Check[4])) {  // L
    SetLine(c.Line1, kFootX, kGroundY, markX, markY);
  }
  if (Ticked(c.Check[5])) {  // -L
    SetLine(c.Line2, markX, markY, kSlopeTopEndX, kSlopeTopEndY);
  }
}

}  // namespace ride
