// Where the teacher's control bar goes, full screen and beside the normal window: always wholly outside the lesson.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <optional>

namespace binding {

class TimeBarWidget;

struct BarPlace {
  QRect rect;
  bool vertical = false;
  QMargins given;  // what the lesson gives up of the area so that the bar has room
  std::optional<QPoint> otherMovedTo;  // beside a window: where that window moves so that the bar has room
};

// Full screen: the lesson fits the area as large as it can; the bar goes in the letterbox on the side with the
// more room, a row below the lesson or a column right of it. Where that letterbox is thinner than the bar, the
// lesson gives up a strip of the bar's depth at that side and fits in the rest. Sets the bar's orientation.
[[nodiscard]] BarPlace PlaceBarInLetterbox(const QSizeF& lesson, const QRect& area, TimeBarWidget& bar);

// The bar as a row no wider than width: its own size, or that width in two rows or more. Sets the orientation.
[[nodiscard]] QSize BarRow(int width, TimeBarWidget& bar);

// A window of its own beside the normal window: below it, else above it, else a column right or left of it, on
// the same screen's free area. Where no side has room but the area is wide enough for the two side by side, other
// moves over and the bar goes right of it; else at the free area's bottom edge. A row is never wider than the area.
// Sets the orientation.
[[nodiscard]] BarPlace PlaceBarBeside(const QRect& other, const QRect& area, TimeBarWidget& bar);

}  // namespace binding
