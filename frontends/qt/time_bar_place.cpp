// The bar's place: the side with room, the bar's own size in a row or a column.
#include "frontends/qt/time_bar_place.h"

#include <algorithm>

#include "frontends/qt/fit.h"
#include "frontends/qt/time_bar_widget.h"

namespace binding {

namespace {

constexpr int kGap = 2;  // pixels between the bar and the edge, and the lesson

QSize HintFor(TimeBarWidget& bar, bool vertical) {
  bar.SetVertical(vertical);
  return bar.sizeHint();
}

}  // namespace

BarPlace PlaceBarInLetterbox(const QSizeF& lesson, const QRect& area, TimeBarWidget& bar) {
  const qreal whole = FitScale(lesson, QSizeF(area.size()));
  const qreal spareHeight = area.height() - lesson.height() * whole;
  const qreal spareWidth = area.width() - lesson.width() * whole;
  BarPlace place;
  place.vertical = spareWidth > spareHeight;
  const QSize hint = HintFor(bar, place.vertical);
  if (!place.vertical) {
    const int width = std::min(hint.width(), area.width() - 2 * kGap);
    const int height = bar.heightForWidth(width);  // in two rows or more where the area is narrower than the bar
    const int depth = height + 2 * kGap;
    place.rect = QRect(area.left() + (area.width() - width) / 2, area.bottom() + 1 - kGap - height, width, height);
    if (spareHeight / 2 < depth) {
      // A strip of its own, the whole width: it is letterbox where the bar's controls are not.
      place.given.setBottom(depth);
      place.rect = QRect(area.left(), area.bottom() + 1 - depth, area.width(), depth);
    }
  } else {
    const int depth = hint.width() + 2 * kGap;
    const int height = std::min(hint.height(), area.height() - 2 * kGap);
    place.rect = QRect(area.right() + 1 - kGap - hint.width(), area.top() + (area.height() - height) / 2,
                       hint.width(), height);
    if (spareWidth / 2 < depth) {
      place.given.setRight(depth);
      place.rect = QRect(area.right() + 1 - depth, area.top(), depth, area.height());
    }
  }
  return place;
}

QSize BarRow(int width, TimeBarWidget& bar) {
  const QSize hint = HintFor(bar, false);
  if (hint.width() <= width) return hint;
  return {width, bar.heightForWidth(width)};
}

BarPlace PlaceBarBeside(const QRect& other, const QRect& area, TimeBarWidget& bar) {
  BarPlace place;
  const QSize row = BarRow(area.width(), bar);
  const int left = std::clamp(other.left() + (other.width() - row.width()) / 2, area.left(),
                              std::max(area.left(), area.right() + 1 - row.width()));
  if (area.bottom() - other.bottom() >= row.height()) {
    place.rect = QRect(QPoint(left, other.bottom() + 1), row);
    return place;
  }
  if (other.top() - area.top() >= row.height()) {
    place.rect = QRect(QPoint(left, other.top() - row.height()), row);
    return place;
  }
  const QSize column = HintFor(bar, true);
  const int top = std::clamp(other.top(), area.top(), std::max(area.top(), area.bottom() + 1 - column.height()));
  // A column only where the area is tall enough for it.
  const bool columnFits = column.height() <= area.height();
  if (columnFits && area.right() - other.right() >= column.width()) {
    place.vertical = true;
    place.rect = QRect(QPoint(other.right() + 1, top), column);
    return place;
  }
  if (columnFits && other.left() - area.left() >= column.width()) {
    place.vertical = true;
    place.rect = QRect(QPoint(other.left() - column.width(), top), column);
    return place;
  }
  if (columnFits && other.width() + column.width() <= area.width()) {
    // The pair centred across the area, other at its own height.
    const int otherLeft = area.left() + (area.width() - other.width() - column.width()) / 2;
    place.vertical = true;
    place.otherMovedTo = QPoint(otherLeft, other.top());
    place.rect = QRect(QPoint(otherLeft + other.width(), top), column);
    return place;
  }
  bar.SetVertical(false);
  place.rect = QRect(QPoint(left, area.bottom() + 1 - row.height()), row);
  return place;
}

}  // namespace binding
