// The rider's time display, pose switch and placement, written into the controls.
#include "ride/rider.h"

#include <string>

#include "toolkit/controls.h"

namespace ride {

namespace {

struct PoseSwitch {
  std::int32_t second;
  int hide;
  int show;
};

// Each row hides the image the previous row showed.
constexpr std::array<PoseSwitch, 7> kPoseSwitches{{
    {1, 0, 2},
    {2, 2, 1},
    {8, 1, 2},
    {14, 2, 3},
    {19, 3, 1},
    {24, 1, 4},
    {25, 4, 5},
}};

}  // namespace

void ShowSeconds(toolkit::Label& Label3, std::int32_t Seconds) {
  Label3.Caption = " " + std::to_string(Seconds) + " ";
}

void SwitchPose(RiderImages& hito, std::int32_t Seconds, PoseRows rows) {
  const std::size_t first = rows == PoseRows::All ? 0 : 1;
  for (std::size_t row = first; row < kPoseSwitches.size(); ++row) {
    const PoseSwitch& s = kPoseSwitches[row];
    if (Seconds == s.second) {
      hito[s.hide].Visible = toolkit::kFalse;
      hito[s.show].Visible = toolkit::kTrue;
    }
  }
}

int PoseOf(std::int32_t Seconds) {
  int shown = 0;  // the rest state's pose, until the first switch
  for (const PoseSwitch& s : kPoseSwitches) {
    if (Seconds >= s.second) shown = s.show;
  }
  return shown;
}

void ShowPoseOf(RiderImages& hito, std::int32_t Seconds) {
  const int pose = PoseOf(Seconds);
  for (std::size_t n = 0; n < hito.size(); ++n) {
    if (static_cast<int>(n) != pose) hito[n].Visible = toolkit::kFalse;
  }
  hito[static_cast<std::size_t>(pose)].Visible = toolkit::kTrue;
}

void PlaceRider(RiderImages& hito, std::int32_t RiderLeft, std::int32_t RiderTop) {
  for (toolkit::Image& image : hito) {
    image.Left = static_cast<toolkit::Single>(RiderLeft);
    image.Top = static_cast<toolkit::Single>(RiderTop);
  }
}

}  // namespace ride
