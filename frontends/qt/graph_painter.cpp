// The core's draw list rasterised with QPainter, one case per kind of item.
#include "frontends/qt/graph_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "frontends/qt/look.h"
#include "record/drawing.h"
#include "record/graph.h"

namespace binding {

namespace {

QPointF At(record::PanelPoint p) { return {p.x, p.y}; }
QColor ColourOf(record::Rgb c) { return {c.r, c.g, c.b}; }

// The smaller of the two ratios, so that the whole plane fits in both directions.
qreal ScaleOf(const QRectF& target) {
  return std::min(target.width() / record::kPanelWidth, target.height() / record::kPanelHeight);
}

QTransform TransformOf(const QRectF& target) {
  const qreal scale = ScaleOf(target);
  // The room left over is split evenly: a plane drawn 200 wide in a target of 300 starts 50 in.
  const QPointF offset(target.left() + (target.width() - record::kPanelWidth * scale) / 2,
                       target.top() + (target.height() - record::kPanelHeight * scale) / 2);
  // The scaling applies to a point first and the shift after it, so the offset stays in target
  // units.
  return QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
}

// A text's left end on its baseline, from the point the core gives and how the text sits on it.
QPointF TextOrigin(const QFontMetricsF& metrics, const record::DrawItem& item, const QString& text) {
  const qreal width = metrics.horizontalAdvance(text);
  // Centred text 40 wide at x = 100 starts at 80; right-aligned, it starts at 60.
  const qreal x = item.from.x - (item.align == record::Align::Centre  ? width / 2
                                 : item.align == record::Align::Right ? width
                                                                      : 0);
  // y grows downwards. For Middle, an ascent of 10 and a descent of 2 put the baseline 4 below the
  // point, so the text reaches 6 above and 6 below it.
  const qreal y = item.baseline == record::Baseline::Top      ? item.from.y + metrics.ascent()
                  : item.baseline == record::Baseline::Middle ? item.from.y + (metrics.ascent() - metrics.descent()) / 2
                                                              : item.from.y;
  return {x, y};
}

void Draw(QPainter& p, const record::DrawItem& item, QFont& font) {
  const QColor colour = ColourOf(item.colour);
  switch (item.kind) {
    case record::ItemKind::Line:
      // A flat cap ends the line exactly at its points; QPen's default would extend it by half its
      // width.
      p.setPen(QPen(colour, item.size, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(At(item.from), At(item.to));
      break;
    case record::ItemKind::Dot:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(At(item.from), item.size, item.size);
      break;
    case record::ItemKind::Square:
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      // The size is half the side, as it is the radius of a dot: 3 gives a square of 6 by 6 around
      // the point.
      p.drawRect(QRectF(At(item.from) - QPointF(item.size, item.size), QSizeF(2 * item.size, 2 * item.size)));
      break;
    case record::ItemKind::Ring:
      // Here the size is the stroke's width, half of it falling outside the radius.
      p.setPen(QPen(colour, item.size));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(At(item.from), item.radius, item.radius);
      break;
    case record::ItemKind::Text: {
      // Pixel sizes are whole numbers, so a fraction is dropped. The font is shared between items,
      // and each text sets its size before it is measured.
      font.setPixelSize(static_cast<int>(item.size));
      p.setFont(font);
      p.setPen(colour);
      const QString text = QString::fromStdString(item.text);
      p.drawText(TextOrigin(QFontMetricsF(font), item, text), text);
      break;
    }
  }
}

}  // namespace

// For an empty target the scale is 0 and Qt's inverse is the identity, so the point comes back
// unchanged.
QPointF ToPanel(const QRectF& target, const QPointF& at) { return TransformOf(target).inverted().map(at); }

void PaintGraph(QPainter& p, const record::Graph& g, const QRectF& target) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Combined with the painter's present transform, not replacing it, so a caller's own scaling
  // still holds.
  p.setTransform(TransformOf(target), true);
  const record::Rgb paper = record::kPaper;
  p.fillRect(QRectF(0, 0, record::kPanelWidth, record::kPanelHeight), ColourOf(paper));
  QFont font = LayoutFont({9.0f, false});
  for (const record::DrawItem& item : record::DrawingOf(g)) Draw(p, item, font);
  // Drawn last, so the moving items lie over the others.
  for (const record::DrawItem& item : record::MovingDrawingOf(g)) Draw(p, item, font);
  p.restore();
}

}  // namespace binding
