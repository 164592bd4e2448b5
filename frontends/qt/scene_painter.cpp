// Draws what the lightweight controls hold, exactly where their twips put them.
#include "frontends/qt/scene_painter.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include "frontends/qt/look.h"
#include "frontends/qt/pictures.h"
#include "frontends/qt/twips.h"
#include "window/form1.h"

namespace binding {

namespace {

// The controls' drawing order is settled once, in the constructor, and Paint then lays down the
// background and sends each control in that order to the routine for its type. Bounds tells which
// pixels a control covers, working from the same positions and picture sizes that painting uses.
// Both take a label's rectangle from LabelRect, so what is measured is what is filled. Positions,
// captions and visibility are read from the controls at every call.
QFont LabelFont(const Form1& form, const toolkit::Label& label) {
  return LayoutFont(label.layout.font ? *label.layout.font : form.layout.font);
}

}  // namespace

// The form and pictures are held by reference and must outlive the painter.
ScenePainter::ScenePainter(const Form1& form, const Pictures& pictures, const QColor& labelFace)
    : form_(form), pictures_(pictures), labelFace_(labelFace), order_(BackToFront(form)) {}

// AutoSize keeps the top left corner and takes the size from the caption in the font PaintLabel
// uses; an empty caption gives width 0 but still one line's height.
QRect ScenePainter::LabelRect(const toolkit::Label& label) const {
  QRect r = ToPixelRect(label.layout.rect);
  if (label.layout.AutoSize) {
    const QFontMetrics metrics(LabelFont(form_, label));
    r.setSize({metrics.horizontalAdvance(QString::fromStdString(label.Caption)), metrics.height()});
  }
  return r;
}

QRect ScenePainter::Bounds(const Lightweight& control) const {
  return std::visit(
      Overloaded{
          [&](const toolkit::Image* image) {
            if (image->Visible == toolkit::kFalse) return QRect();
            const QPixmap& picture = pictures_.rider(image->layout.picture);
            // The size is in device-independent pixels, as drawPixmap draws it: a 2x picture 80
            // device pixels wide covers 40.
            return QRect(QPoint(ToWholePixels(image->Left), ToWholePixels(image->Top)),
                         picture.deviceIndependentSize().toSize());
          },
          [&](const toolkit::Line* line) {
            // The margin gives a level or upright line some area: from (10, 20) to (50, 20) at
            // width 1 it yields 9 to 51 across and 19 to 21 down.
            const qreal margin = line->layout.BorderWidth;
            return QRectF(ToPixelPoint(line->X1, line->Y1), ToPixelPoint(line->X2, line->Y2))
                .normalized()
                .adjusted(-margin, -margin, margin, margin)
                .toAlignedRect();
          },
          [&](const toolkit::Label* label) { return LabelRect(*label); },
      },
      control);
}

void ScenePainter::Paint(QPainter& painter) const {
  // Between 1 and 2 device pixels per pixel the 2x pictures are drawn reduced, not the 1x ones enlarged.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QPointF(0, 0), pictures_.background());
  for (const Lightweight& control : order_) {
    std::visit(Overloaded{
                   [&](const toolkit::Image* image) { PaintImage(painter, *image); },
                   [&](const toolkit::Line* line) { PaintLine(painter, *line); },
                   [&](const toolkit::Label* label) { PaintLabel(painter, *label); },
               },
               control);
  }
}

void ScenePainter::PaintImage(QPainter& painter, const toolkit::Image& image) const {
  // A hidden image keeps its place in order_, so showing it again needs no new order.
  if (image.Visible == toolkit::kFalse) return;
  painter.drawPixmap(QPointF(ToWholePixels(image.Left), ToWholePixels(image.Top)),
                     pictures_.rider(image.layout.picture));
}

void ScenePainter::PaintLine(QPainter& painter, const toolkit::Line& line) const {
  // A flat cap ends the stroke at the end points; Qt's default square cap would lengthen it by
  // half the width at each end.
  QPen pen(ToQColor(line.layout.BorderColor), line.layout.BorderWidth, Qt::SolidLine, Qt::FlatCap);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(pen);
  painter.drawLine(QLineF(ToPixelPoint(line.X1, line.Y1), ToPixelPoint(line.X2, line.Y2)));
  painter.restore();
}

void ScenePainter::PaintLabel(QPainter& painter, const toolkit::Label& label) const {
  const QRect r = LabelRect(label);
  switch (label.layout.back) {
    case toolkit::Label::Back::Transparent:
      break;
    case toolkit::Label::Back::Colour:
      painter.fillRect(r, ToQColor(label.layout.BackColor));
      break;
    case toolkit::Label::Back::SystemDefault:
      painter.fillRect(r, labelFace_);
      break;
  }
  QRect textRect = r;
  if (label.layout.Border) {  // a sunken single edge, two pixels deep
    painter.save();
    // The light edges come after the dark ones, so the bottom left and top right corners end up
    // light.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
    painter.restore();
    // For a label from 10 to 109 across, the inner edge runs from 11 to 108 and the text gets 12
    // to 107.
    textRect = r.adjusted(2, 2, -2, -2);
  }
  const std::string& caption = label.Caption;
  // Checked only now, so that a label without a caption still shows its fill and border.
  if (caption.empty()) return;
  painter.save();
  painter.setFont(LabelFont(form_, label));
  painter.setPen(Qt::black);
  const Qt::Alignment horizontal = label.layout.alignment == toolkit::Label::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
  painter.drawText(textRect, horizontal | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(caption));
  painter.restore();
}

}  // namespace binding
