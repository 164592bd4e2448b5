// What a frame writes for the rider: the time display, the pose switch and the place of the six images.
#pragma once

#include <array>
#include <cstdint>

namespace toolkit {
class Image;
class Label;
}  // namespace toolkit

namespace ride {

using RiderImages = std::array<toolkit::Image, 6>;

// The continuous run tests every row; the stepwise run applies the row for second 1 before its loop.
enum class PoseRows { All, FromSecond2 };

// Label3 reads the seconds between two spaces.
void ShowSeconds(toolkit::Label& Label3, std::int32_t Seconds);
// At a switch second, hides the pose the previous switch showed and shows the next.
void SwitchPose(RiderImages& hito, std::int32_t Seconds, PoseRows rows);
// Shows the pose that the switches leave at these seconds and hides the other five, whatever was shown before:
// for a ride taken to a second rather than played to it.
void ShowPoseOf(RiderImages& hito, std::int32_t Seconds);
// Which of the six the switches leave shown at these seconds.
[[nodiscard]] int PoseOf(std::int32_t Seconds);
// Moves all six images, hidden or shown, to the rider's place.
void PlaceRider(RiderImages& hito, std::int32_t RiderLeft, std::int32_t RiderTop);

}  // namespace ride
