// The frame pace of the continuous run: a busy wait on the tick count that keeps the window alive.
#pragma once

#include <cstdint>

namespace toolkit {
class Toolkit;
}

namespace runs {

// Processes pending events until the tick count has advanced by ms; at least once for a positive ms,
// never for 0 or less.
void WaitTicks(toolkit::Toolkit& toolkit, std::int32_t ms);

}  // namespace runs
