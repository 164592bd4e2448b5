// The frame a window manager adds around a window: its title bar and borders, read from the window as framed.
#pragma once

#include <QMargins>
#include <QWidget>

namespace binding {

// Zero until the window manager has framed the window, and without a window manager.
[[nodiscard]] inline QMargins FrameOf(const QWidget& window) {
  const QRect inner = window.geometry(), outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// The room for a window's client area beside other's frame: other grown by the window's own frame, on the side that
// faces it, so that the two frames meet and never overlap.
[[nodiscard]] inline QRect GrownByFacingFrame(const QRect& other, const QMargins& frame) {
  return other.marginsAdded(QMargins(frame.right(), frame.bottom(), frame.left(), frame.top()));
}

}  // namespace binding
