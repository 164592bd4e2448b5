// Keeps at most one pair of quantities ticked: W/-W, H/-H, L/-L.
#include "ride/quantity_selector.h"

#include "toolkit/controls.h"

namespace ride {

namespace {

// Per pair (Index / 2), the boxes of the two other pairs, in the order they are cleared.
constexpr std::array<std::array<int, 4>, 3> kOtherPairs{{
    {2, 3, 4, 5},
    {0, 1, 4, 5},
    {2, 3, 0, 1},
}};

}  // namespace

void ClearOtherPairs(std::array<toolkit::CheckBox, 6>& Check, std::int16_t Index) {
  if (Index < 0 || Index >= static_cast<std::int16_t>(Check.size())) return;
  for (int other : kOtherPairs[static_cast<std::size_t>(Index / 2)]) Check[static_cast<std::size_t>(other)].Value = 0;
}

}  // namespace ride
