// Twips to pixels, 15 to the pixel: exact for painting, rounded where Qt needs whole pixels.
#pragma once

#include <QPointF>
#include <QRect>
#include <cmath>

#include "window/controls.h"

namespace binding {

[[nodiscard]] inline double ToPixels(toolkit::Single twips) { return twips / 15.0; }

// Nearest pixel, a half to the even neighbour, so that a place growing steadily moves steadily.
[[nodiscard]] inline int ToWholePixels(toolkit::Single twips) {
  return static_cast<int>(std::nearbyint(ToPixels(twips)));
}

[[nodiscard]] inline QRect ToPixelRect(const toolkit::Rect& r) {
  return {ToWholePixels(r.Left), ToWholePixels(r.Top), ToWholePixels(r.Width), ToWholePixels(r.Height)};
}

[[nodiscard]] inline QPointF ToPixelPoint(toolkit::Single x, toolkit::Single y) { return {ToPixels(x), ToPixels(y)}; }

}  // namespace binding
