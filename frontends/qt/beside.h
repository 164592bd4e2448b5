// Where the companion window opens: beside another window, on the same screen, never off it.
#pragma once

#include <QRect>
#include <algorithm>

namespace binding {

// A window of this size right of other, else left of it, else below, else above, its top or left edge level
// with other's; where no side has room, in the free area's lower right corner, over other's lower right and clear
// of the time display and the start buttons at its top left. Shrunk to the area where it is larger, and always
// wholly inside it.
[[nodiscard]] inline QRect PlaceBeside(const QRect& other, QSize size, const QRect& area) {
  size = size.boundedTo(area.size());
  const auto inside = [&](QPoint topLeft) {
    return QRect(QPoint(std::clamp(topLeft.x(), area.left(), area.right() + 1 - size.width()),
                        std::clamp(topLeft.y(), area.top(), area.bottom() + 1 - size.height())),
                 size);
  };
  if (area.right() + 1 - (other.right() + 1) >= size.width()) return inside({other.right() + 1, other.top()});
  if (other.left() - area.left() >= size.width()) return inside({other.left() - size.width(), other.top()});
  if (area.bottom() + 1 - (other.bottom() + 1) >= size.height()) return inside({other.left(), other.bottom() + 1});
  if (other.top() - area.top() >= size.height()) return inside({other.left(), other.top() - size.height()});
  return inside({area.right() + 1 - size.width(), area.bottom() + 1 - size.height()});
}

}  // namespace binding
