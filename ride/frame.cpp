// One frame of a ride, in the order the lesson sets its controls.
#include "ride/frame.h"

#include "toolkit/controls.h"

namespace ride {

namespace {

// Draws a ride's frame in a fixed order: the seconds, the pose, the rider's place, then the
// overlay. DrawFrame and DrawFrameAt differ only in the pose step, where the first passes its rows
// to SwitchPose and the second gives ShowPoseOf the seconds alone. Both end in PlaceAndOverlay,
// which needs the left edge before it can work out the top and gives rider and overlay the same
// position.
void PlaceAndOverlay(const RideControls& c, std::int16_t RideCounter, std::int32_t Seconds, RunKind kind) {
  const std::int32_t RiderLeft = RiderLeftOf(RideCounter);
  const std::int32_t RiderTop = RiderTopOf(RiderLeft, Seconds);
  PlaceRider(c.hito, RiderLeft, RiderTop);
  DrawOverlay(c.overlay, RideCounter, RiderLeft, RiderTop, kind);
}

}  // namespace

void DrawFrame(const RideControls& c, std::int16_t RideCounter, std::int32_t Seconds, PoseRows rows, RunKind kind) {
  ShowSeconds(c.Label3, Seconds);
  SwitchPose(c.hito, Seconds, rows);
  PlaceAndOverlay(c, RideCounter, Seconds, kind);
}

void DrawFrameAt(const RideControls& c, std::int16_t RideCounter, std::int32_t Seconds, RunKind kind) {
  ShowSeconds(c.Label3, Seconds);
  ShowPoseOf(c.hito, Seconds);
  PlaceAndOverlay(c, RideCounter, Seconds, kind);
}

}  // namespace ride
