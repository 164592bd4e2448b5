// Rows that wrap at the width they are given: the items at their own sizes, never below them.
#include "frontends/qt/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace binding {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) { setSpacing(6); }

// The layout owns the items it was given. The loop ends when takeAt finds the list empty and
// returns null.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::SetColumn(bool column) {
  if (column_ == column) return;
  column_ = column;
  invalidate();
}

void FlowLayout::SetCentred(bool centred) {
  if (centred_ == centred) return;
  centred_ = centred;
  invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

// Null past either end, like itemAt's value(): callers walk a layout until they get null, and
// QList's own takeAt must not be given a bad index.
QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

// A dry run: only the width counts, so the zero height does no harm and no item moves.
int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const {
  QSize all(0, 0);
  int shown = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    if (column_) {
      all = QSize(std::max(all.width(), size.width()), all.height() + size.height());
    } else {
      all = QSize(all.width() + size.width(), std::max(all.height(), size.height()));
    }
    ++shown;
  }
  // Hidden items leave no gap: three shown at a spacing of 6 take 12, and none shown takes 0, not
  // -6.
  const int gaps = std::max(0, shown - 1) * spacing();
  all += column_ ? QSize(0, gaps) : QSize(gaps, 0);
  const QMargins m = contentsMargins();
  return all + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const {
  QSize widest(0, 0);
  for (const QLayoutItem* item : items_) {
    if (!item->isEmpty()) widest = widest.expandedTo(item->sizeHint());
  }
  const QMargins m = contentsMargins();
  return widest + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect inner = rect.marginsRemoved(contentsMargins());
  const int gap = spacing();
  int top = inner.top();
  QList<QLayoutItem*> row;
  int rowWidth = 0, rowHeight = 0;
  // Items are placed only once their row is complete, since centring needs its full width and
  // height.
  const auto endRow = [&] {
    if (row.isEmpty()) return;
    // A row wider than the space starts at the left edge instead of sticking out on both sides.
    int x = inner.left() + (centred_ ? std::max(0, (inner.width() - rowWidth) / 2) : 0);
    for (QLayoutItem* item : row) {
      QSize size = item->sizeHint();
      if (column_) {
        // The upper bound is never below the hint, as std::clamp needs ordered bounds. With 200 of
        // room, a hint of 80 and a maximum of 120, the item gets 120 and starts 40 in.
        const int width = std::clamp(inner.width(), size.width(), std::max(size.width(), item->maximumSize().width()));
        x = inner.left() + std::max(0, (inner.width() - width) / 2);
        size.setWidth(width);
      }
      if (place) item->setGeometry(QRect(QPoint(x, top + (rowHeight - size.height()) / 2), size));
      x += size.width() + gap;
    }
    top += rowHeight + gap;
    row.clear();
    rowWidth = rowHeight = 0;
  };
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    // In a width of 100 with gaps of 6, items of 40, 40 and 30 break before the third: 86 + 6 + 30
    // is 122. An item too wide for any row still gets one to itself, with no empty row before it.
    if (column_ || (!row.isEmpty() && rowWidth + gap + size.width() > inner.width())) endRow();
    rowWidth += (row.isEmpty() ? 0 : gap) + size.width();
    rowHeight = std::max(rowHeight, size.height());
    row.append(item);
  }
  endRow();
  const QMargins m = contentsMargins();
  // Each row added a gap after itself, so the last one comes off; with no rows this would be
  // negative, hence the max.
  return std::max(0, top - gap - inner.top()) + m.top() + m.bottom();
}

}  // namespace binding
