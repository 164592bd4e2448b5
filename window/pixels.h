// Twips to window pixels, 15 to the pixel: exact for painting, rounded where a place must be whole.
#pragma once

#include <cmath>

#include "window/controls.h"

namespace pixels {

[[nodiscard]] inline double ToPixels(toolkit::Single twips) { return twips / 15.0; }

// Nearest pixel, a half to the even neighbour, so that a place growing steadily moves steadily.
[[nodiscard]] inline int ToWholePixels(toolkit::Single twips) {
  return static_cast<int>(std::nearbyint(ToPixels(twips)));
}

}  // namespace pixels
