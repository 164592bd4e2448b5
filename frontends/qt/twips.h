// Twips as Qt's points and rectangles; the arithmetic itself is the core's.
#pragma once

#include <QPointF>
#include <QRect>

#include "toolkit/controls.h"
#include "toolkit/pixels.h"

namespace binding {

using pixels::ToPixels;
using pixels::ToWholePixels;

[[nodiscard]] inline QRect ToPixelRect(const toolkit::Rect& r) {
  return {ToWholePixels(r.Left), ToWholePixels(r.Top), ToWholePixels(r.Width), ToWholePixels(r.Height)};
}

[[nodiscard]] inline QPointF ToPixelPoint(toolkit::Single x, toolkit::Single y) { return {ToPixels(x), ToPixels(y)}; }

}  // namespace binding
