// Tells when the window manager gives one of the program's windows a new frame. Under X11 it writes the frame's
// size into a property of the window (_NET_FRAME_EXTENTS), often only after the window was shown and moved, and Qt
// turns that into no event of its own: what is placed beside a window would keep the frame it had before.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace binding {

class FrameWatch : public QAbstractNativeEventFilter {
 public:
  // changed runs inside the event's delivery: it should only schedule its work.
  explicit FrameWatch(std::function<void()> changed);
  ~FrameWatch() override;
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void()> changed_;
  std::uint32_t frameExtents_ = 0;  // the property's atom; none on a platform other than X11
};

}  // namespace binding
