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

// Where the pair goes: the companion beside other as above, or, where no side has room but the two fit side by side
// on the area, other moved over so that they do, the pair centred across and level at other's top (moved down or
// up as little as the taller needs). otherTopLeft is other's new place, its own where it stays.
struct PairPlace {
  QPoint otherTopLeft;
  QRect placed;
  bool operator==(const PairPlace&) const = default;
};

[[nodiscard]] inline PairPlace PlacePair(const QRect& other, QSize size, const QRect& area) {
  const bool sideRoom = area.right() - other.right() >= size.width() || other.left() - area.left() >= size.width();
  const int width = other.width() + size.width();
  const int height = std::max(other.height(), size.height());
  if (sideRoom || width > area.width() || height > area.height()) return {other.topLeft(), PlaceBeside(other, size, area)};
  const int left = area.left() + (area.width() - width) / 2;
  const int top = std::clamp(other.top(), area.top(), area.bottom() + 1 - height);
  return {QPoint(left, top), QRect(QPoint(left + other.width(), top), size)};
}

}  // namespace binding
