// Draws a text box's panel and frame as plain rectangles in the system's window colours; all else is the desktop style's.
#include "frontends/qt/square_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace binding {

SquareFrameStyle::SquareFrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void SquareFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element == PE_PanelLineEdit && frame) {
    painter->fillRect(option->rect, option->palette.base());
    if (frame->lineWidth > 0) drawPrimitive(PE_FrameLineEdit, option, painter, widget);
    return;
  }
  if (element == PE_FrameLineEdit) {
    // The outline darker than the window face, as the desktop style draws it; the highlight when focused.
    const bool focused = option->state & State_HasFocus;
    const QColor outline =
        focused ? option->palette.highlight().color().darker(125) : option->palette.window().color().darker(140);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    if (focused) {
      QColor soft = outline;
      soft.setAlpha(40);
      painter->setPen(soft);
      painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace binding
