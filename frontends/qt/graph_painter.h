// Paints the record's graph as the core lays it out, on any paint device: the panel's widget and the printed page.
#pragma once

#include <QRectF>

class QPainter;

namespace record {
struct Graph;
}

namespace binding {

// The panel's plane, scaled evenly into target and centred there.
void PaintGraph(QPainter& painter, const record::Graph& graph, const QRectF& target);
// Where a point of the target lies on the panel's plane, the inverse of PaintGraph's scaling.
[[nodiscard]] QPointF ToPanel(const QRectF& target, const QPointF& at);

}  // namespace binding
