/*
 * Calls a handler whenever the X server reports a change to the _NET_FRAME_EXTENTS property. The
 * constructor looks up the property's atom and only then installs the object as a native event
 * filter. An atom of 0 also means that no filter was installed, which the destructor relies on.
 */
#include "frontends/qt/frame_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

namespace binding {

namespace {

// Waits for the server's answer. xcb allocates the reply with malloc, so it is released with free;
// a failed request gives 0.
std::uint32_t AtomOf(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : 0;
}

}  // namespace

FrameWatch::FrameWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  frameExtents_ = AtomOf(x11->connection(), "_NET_FRAME_EXTENTS");
  if (frameExtents_ != 0) QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() {
  // The application object may already be gone when this runs.
  if (frameExtents_ != 0 && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
  // The message may be cast to an xcb event only under this type name.
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event another client sent.
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  // Only the program's own windows report their properties to it.
  if (reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == frameExtents_) changed_();
  return false;  // Qt still reads the new frame itself
}

}  // namespace binding
