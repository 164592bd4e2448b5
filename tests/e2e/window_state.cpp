// Tells from the screen, in a millisecond or two, what state the lesson window shows: the storm test reads it
// before every gesture, where a screenshot through ImageMagick would take longer than the gesture itself.
// Prints one word: rest, finished (a ride has ended), riding (the start buttons are disabled and 次 is not up),
// or stepwise (次 is shown, waiting for a press).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Box {
  int x, y, w, h;
};

// Client-area boxes, as in lib.sh: a strip of 次's face, the inside of スタート, the inside of the time display.
constexpr Box kNextFace{10, 106, 53, 2};
constexpr Box kStartInside{14, 14, 109, 29};
constexpr Box kTimeInside{386, 10, 69, 29};
// The part of the window that holds all three.
constexpr Box kProbed{0, 0, 460, 150};

struct Rgb {
  int r, g, b;
};

[[nodiscard]] constexpr bool Near(Rgb c, Rgb to) {
  const auto close = [](int a, int b) { return (a - b) * (a - b) <= 400; };
  return close(c.r, to.r) && close(c.g, to.g) && close(c.b, to.b);
}
[[nodiscard]] constexpr bool Yellow(Rgb c) { return Near(c, {255, 255, 0}); }
[[nodiscard]] constexpr bool Dark(Rgb c) { return c.r < 64 && c.g < 64 && c.b < 64; }

[[nodiscard]] Rgb PixelAt(XImage* image, int x, int y) {
  const unsigned long p = XGetPixel(image, x, y);
  // A 24-bit TrueColor visual, as Xvfb's screen is.
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

template <typename Test>
[[nodiscard]] int Count(XImage* image, Box box, Test test) {
  int n = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) n += test(PixelAt(image, x, y)) ? 1 : 0;
  }
  return n;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ORIGIN-X ORIGIN-Y (the client area's place on the root window)\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const int origin_x = std::atoi(argv[1]);
  const int origin_y = std::atoi(argv[2]);
  XImage* image = XGetImage(display, DefaultRootWindow(display), origin_x + kProbed.x, origin_y + kProbed.y,
                            kProbed.w, kProbed.h, AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "cannot read the screen\n");
    XCloseDisplay(display);
    return 1;
  }
  // The thresholds of lib.sh's next_shown, button_disabled and expect_time_shown.
  const bool next_shown = Count(image, kNextFace, Yellow) >= 106;
  const bool start_enabled = Count(image, kStartInside, Dark) > 0;
  const bool time_shown = Count(image, kTimeInside, Dark) >= 20;
  XDestroyImage(image);
  XCloseDisplay(display);
  const char* state = next_shown ? "stepwise" : !start_enabled ? "riding" : time_shown ? "finished" : "rest";
  std::puts(state);
  return 0;
}
