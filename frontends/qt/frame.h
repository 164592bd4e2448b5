// The frame a window manager adds around a window: its title bar and borders, read from the window as framed.
#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace binding {

// Zero until the window manager has framed the window, and without a window manager. Read from the platform's window
// where there is one: the widget keeps the frame it last saw until the window moves again.
[[nodiscard]] inline QMargins FrameOf(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle(); handle && window.isWindow()) return handle->frameMargins();
  const QRect inner = window.geometry(), outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// The window and its frame on the screen, the frame as it is now.
[[nodiscard]] inline QRect FramedGeometry(const QWidget& window) {
  return window.geometry().marginsAdded(FrameOf(window));
}

// The room for a window's client area beside other's frame: other grown by the window's own frame, on the side that
// faces it, so that the two frames meet and never overlap.
[[nodiscard]] inline QRect GrownByFacingFrame(const QRect& other, const QMargins& frame) {
  return other.marginsAdded(QMargins(frame.right(), frame.bottom(), frame.left(), frame.top()));
}

}  // namespace binding
