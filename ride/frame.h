// One frame of a ride, as both runs draw it: the time display, the pose, the rider's place, the overlay.
#pragma once

#include <cstdint>

#include "ride/overlay.h"
#include "ride/ride_math.h"
#include "ride/rider.h"

namespace ride {

struct RideControls {
  RiderImages& hito;
  toolkit::Label& Label3;
  OverlayControls overlay;
};

// Draws the frame of this counter at these seconds; the runs differ in how they derive the seconds,
// which pose rows they test, and the upper end of the "H" line.
void DrawFrame(const RideControls& c, std::int16_t RideCounter, std::int32_t Seconds, PoseRows rows, RunKind kind);

// The same frame for a ride taken straight to this counter by a time control: the pose is the one the switches
// leave at these seconds, whichever was shown before.
void DrawFrameAt(const RideControls& c, std::int16_t RideCounter, std::int32_t Seconds, RunKind kind);

}  // namespace ride
