// Paints the graphical command button itself, so that no desktop style tints its colour.
#include "frontends/qt/graphical_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace binding {

namespace {

// One ring of a 3D edge: light on the top and left, dark on the bottom and right.
void Edge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.setPen(topLeft);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(bottomRight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

GraphicalButton::GraphicalButton(const QColor& face, QWidget* parent) : QPushButton(parent), face_(face) {
  setAutoDefault(false);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, face_);

  const QColor white(255, 255, 255), light(227, 227, 227), shadow(160, 160, 160), dark(0, 0, 0);
  const bool sunken = isDown();
  if (sunken) {
    Edge(p, r, dark, white);
    Edge(p, r.adjusted(1, 1, -1, -1), shadow, light);
  } else {
    Edge(p, r, white, dark);
    Edge(p, r.adjusted(1, 1, -1, -1), light, shadow);
  }

  const QRect textRect = r.adjusted(3, 3, -3, -3).translated(sunken ? 1 : 0, sunken ? 1 : 0);
  p.setFont(font());
  if (isEnabled()) {
    p.setPen(Qt::black);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
  } else {  // engraved, as a disabled caption is drawn on a graphical button
    p.setPen(white);
    p.drawText(textRect.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, text());
    p.setPen(shadow);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
  }

  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = r.adjusted(4, 4, -4, -4);
    option.backgroundColor = face_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
  }
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace binding
