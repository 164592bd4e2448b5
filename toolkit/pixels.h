// Twips to window pixels, 15 to the pixel: exact for painting, rounded where a place must be whole.
#pragma once

#include <cmath>

#include "toolkit/controls.h"

namespace pixels {

[[nodiscard]] inline double ToPixels(toolkit::Single twips) { return twips / static_cast<double>(toolkit::kTwipsPerPixel); }

// Nearest pixel, a half to the even neighbour, so that a place growing steadily moves steadily.
[[nodiscard]] inline int ToWholePixels(toolkit::Single twips) {
  return static_cast<int>(std::nearbyint(ToPixels(twips)));
}

// Above one device pixel per window pixel the pictures come from their 2x versions, drawn reduced: sharper than
// the 1x ones enlarged.
inline constexpr double kTwicePicturesAbove = 1.0;
[[nodiscard]] constexpr bool WantsTwicePictures(double devicePixelsPerPixel) {
  return devicePixelsPerPixel > kTwicePicturesAbove;
}

}  // namespace pixels
