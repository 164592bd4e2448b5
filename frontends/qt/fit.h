// How much the lesson is enlarged or reduced to fit a screen: one factor for both directions.
#pragma once

#include <QSizeF>
#include <algorithm>

namespace binding {

// The largest uniform factor at which content fits inside area.
[[nodiscard]] inline qreal FitScale(const QSizeF& content, const QSizeF& area) {
  return std::min(area.width() / content.width(), area.height() / content.height());
}

// The normal window: its own size where that fits, reduced to fit where it does not, never enlarged.
[[nodiscard]] inline qreal NormalScale(const QSizeF& content, const QSizeF& area) {
  return std::min<qreal>(1.0, FitScale(content, area));
}

}  // namespace binding
