// The measurement overlay: lines and numbers of the ticked quantities, drawn from the rider's place.
#pragma once

#include <array>
#include <cstdint>

#include "ride/ride_math.h"

namespace toolkit {
class CheckBox;
class Line;
class TextBox;
}  // namespace toolkit

namespace ride {

// The controls the overlay reads and moves.
struct OverlayControls {
  const std::array<toolkit::CheckBox, 6>& Check;  // W, -W, H, -H, L, -L
  const toolkit::CheckBox& Check1;                // numbers on or off
  toolkit::Line& Line1;                           // the part covered
  toolkit::Line& Line2;                           // the part still to go
  toolkit::Line& Line3;                           // the reference line
  std::array<toolkit::TextBox, 2>& Text1;         // centimetres risen, still to rise
};

// Reads the boxes afresh and moves only the lines and number boxes of ticked quantities.
void DrawOverlay(const OverlayControls& c, std::int16_t RideCounter, std::int32_t RiderLeft,
                 std::int32_t RiderTop, RunKind kind);

}  // namespace ride
