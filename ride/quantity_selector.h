// The quantity selector: a click on one of the six boxes clears the boxes of the two other pairs.
#pragma once

#include <array>
#include <cstdint>

namespace toolkit {
class CheckBox;
}

namespace ride {

// Index 0..5 is the clicked box; its own pair is left as it is, ticked or not.
void ClearOtherPairs(std::array<toolkit::CheckBox, 6>& Check, std::int16_t Index);

}  // namespace ride
