// The desktop style with square text-box frames: a rounded corner would show what lies beneath the box.
#pragma once

#include <QProxyStyle>

namespace binding {

class SquareFrameStyle : public QProxyStyle {
 public:
  SquareFrameStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace binding
