// The graph drawn with QPainter: grid, axes, labels, the line, the points, the moving point and the prediction.
#include "frontends/qt/graph_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "frontends/qt/look.h"
#include "record/graph.h"

namespace binding {

namespace {

// The lesson's own line colours, darkened enough to read on white: covered magenta, still to go green.
QColor ColourOf(record::Quantity q) { return record::IsRemaining(q) ? QColor(0, 150, 0) : QColor(200, 0, 200); }

const QColor kGrid(220, 220, 220);
const QColor kPrediction(0, 70, 200);
const QColor kMoving(255, 140, 0);

QPointF At(record::PanelPoint p) { return {p.x, p.y}; }

qreal ScaleOf(const QRectF& target) {
  return std::min(target.width() / record::kPanelWidth, target.height() / record::kPanelHeight);
}

QTransform TransformOf(const QRectF& target) {
  const qreal scale = ScaleOf(target);
  const QPointF offset(target.left() + (target.width() - record::kPanelWidth * scale) / 2,
                       target.top() + (target.height() - record::kPanelHeight * scale) / 2);
  return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

void Dot(QPainter& p, QPointF at, qreal radius, const QColor& fill) {
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(at, radius, radius);
}

}  // namespace

QPointF ToPanel(const QRectF& target, const QPointF& at) { return TransformOf(target).inverted().map(at); }

void PaintGraph(QPainter& p, const record::Graph& g, const QRectF& target) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(TransformOf(target), true);
  p.fillRect(QRectF(0, 0, record::kPanelWidth, record::kPanelHeight), Qt::white);
  QFont font = LayoutFont({9.0f, false});
  font.setPixelSize(12);
  p.setFont(font);

  p.setPen(QPen(kGrid, 1));
  for (const record::GridLine& line : g.grid) p.drawLine(At(line.from), At(line.to));

  const QPointF origin = At(g.origin);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(origin, QPointF(g.plot.right + 10, origin.y()));
  p.drawLine(origin, QPointF(origin.x(), g.plot.top - 10));
  for (const record::Tick& tick : g.xTicks) {
    const QPointF at = At(tick.at);
    p.drawLine(at, at + QPointF(0, 4));
    if (tick.label != "0") {
      p.drawText(QRectF(at.x() - 20, at.y() + 5, 40, 16), Qt::AlignHCenter | Qt::AlignTop,
                 QString::fromStdString(tick.label));
    }
  }
  for (const record::Tick& tick : g.yTicks) {
    const QPointF at = At(tick.at);
    p.drawLine(at, at - QPointF(4, 0));
    if (tick.label != "0") {
      p.drawText(QRectF(at.x() - 48, at.y() - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter,
                 QString::fromStdString(tick.label));
    }
  }
  p.drawText(QRectF(origin.x() - 20, origin.y() + 3, 16, 16), Qt::AlignRight | Qt::AlignTop, QStringLiteral("O"));
  p.drawText(QRectF(g.plot.right - 40, origin.y() + 20, 60, 16), Qt::AlignRight | Qt::AlignTop,
             QString::fromStdString(g.xLabel));
  p.drawText(QRectF(origin.x() + 6, g.plot.top - 26, 80, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromStdString(g.yLabel));

  for (const record::Segment& s : g.segments) {
    p.setPen(QPen(ColourOf(s.q), 2));
    p.drawLine(At(s.from), At(s.to));
  }
  for (const record::Caption& c : g.formulas) {
    p.setPen(ColourOf(c.q));
    QFont bigger = font;
    bigger.setPixelSize(16);
    p.setFont(bigger);
    p.drawText(At(c.at), QString::fromStdString(c.text));
    p.setFont(font);
  }
  for (const record::GraphPoint& point : g.points) Dot(p, At(point.at), 3.5, ColourOf(point.q));
  for (const record::MovingPoint& m : g.moving) {
    Dot(p, At(m.at), 5, kMoving);
    Dot(p, At(m.at), 2, ColourOf(m.q));
  }
  if (g.prediction) {
    p.setPen(QPen(kPrediction, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(At(g.prediction->at), 6.5, 6.5);
  }
  p.restore();
}

}  // namespace binding
