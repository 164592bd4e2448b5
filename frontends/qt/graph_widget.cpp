// Thin: the painting is graph_painter's, the layout the core's.
#include "frontends/qt/graph_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "frontends/qt/graph_painter.h"

namespace binding {

GraphWidget::GraphWidget(QWidget* parent) : QWidget(parent) {
  // Half the plane's size at least: its labels stay readable.
  setMinimumSize(static_cast<int>(record::kPanelWidth / 2), static_cast<int>(record::kPanelHeight / 2));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setCursor(Qt::CrossCursor);
}

void GraphWidget::SetGraph(record::Graph graph) {
  // Compared before the move below, which replaces the old text and empties the new one.
  if (graph.text != graph_.text) setAccessibleDescription(QString::fromStdString(graph.text));
  graph_ = std::move(graph);
  update();
}

QPointF GraphWidget::ToWidget(record::PanelPoint at) const {
  const QPointF inPanel(at.x, at.y);
  // ToPanel's inverse, from two known places.
  const QPointF origin = ToPanel(rect(), QPointF(0, 0));
  // The panel distance that one widget pixel covers. At scale 2 and offset 10 the origin is -5 and
  // the unit 0.5, so panel 20 lands at (20 + 5) / 0.5 = 50.
  const QPointF unit = ToPanel(rect(), QPointF(1, 1)) - origin;
  return {(inPanel.x() - origin.x()) / unit.x(), (inPanel.y() - origin.y()) / unit.y()};
}

QSize GraphWidget::sizeHint() const {
  return {static_cast<int>(record::kPanelWidth), static_cast<int>(record::kPanelHeight)};
}

void GraphWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The plane keeps its proportions, so strips beside it may stay unpainted without this.
  painter.fillRect(rect(), palette().window());
  PaintGraph(painter, graph_, rect());
}

void GraphWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !clicked_) return;
  // Not limited to the plane: a click in the strips beside it gives coordinates below 0 or beyond
  // the panel's size.
  const QPointF at = ToPanel(rect(), event->position());
  clicked_({at.x(), at.y()});
}

}  // namespace binding
