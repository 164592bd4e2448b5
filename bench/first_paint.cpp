// Starts a program and reports, from outside it, when its window is mapped and when a probe pixel shows the
// expected colour (the window painted), then its peak resident memory. Prints key=value for bench/run.sh.
// Usage: bench_first_paint X Y R G B TOLERANCE -- PROGRAM [ARGS...]   (X Y: pixel in the window's client area)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

int Shift(unsigned long mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

[[noreturn]] void Die(const char* what, pid_t child) {
  std::fprintf(stderr, "first_paint: %s\n", what);
  if (child > 0) kill(child, SIGKILL);
  std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 9 || std::strcmp(argv[7], "--") != 0) {
    std::fprintf(stderr, "usage: %s X Y R G B TOLERANCE -- PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int px = std::atoi(argv[1]), py = std::atoi(argv[2]);
  const int want[3] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
  const int tolerance = std::atoi(argv[6]);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Die("cannot open the display", 0);
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  const Visual* visual = DefaultVisual(display, DefaultScreen(display));
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point t0 = Clock::now();
  const pid_t child = fork();
  if (child < 0) Die("fork failed", 0);
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[8], &argv[8]);
    std::perror("exec");
    _exit(127);
  }

  // Mapped: the first top-level window of a client that is mapped (no window manager, so a child of the root).
  Window window = 0;
  double mapped = 0;
  while (window == 0) {
    if (MsSince(t0) > 20000) Die("no window mapped within 20 s", child);
    if (XPending(display) == 0) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 50);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) {
      window = event.xmap.window;
      mapped = MsSince(t0);
    }
  }

  // Painted: the probe pixel, read from the screen, has the colour the picture has there.
  double painted = 0;
  for (;;) {
    if (MsSince(t0) > 20000) Die("the probe pixel never took the expected colour", child);
    int x = 0, y = 0;
    Window unused;
    XTranslateCoordinates(display, window, root, px, py, &x, &y, &unused);
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image != nullptr) {
      const unsigned long pixel = XGetPixel(image, 0, 0);
      XDestroyImage(image);
      const int got[3] = {static_cast<int>((pixel & visual->red_mask) >> Shift(visual->red_mask)),
                          static_cast<int>((pixel & visual->green_mask) >> Shift(visual->green_mask)),
                          static_cast<int>((pixel & visual->blue_mask) >> Shift(visual->blue_mask))};
      if (std::abs(got[0] - want[0]) <= tolerance && std::abs(got[1] - want[1]) <= tolerance &&
          std::abs(got[2] - want[2]) <= tolerance) {
        painted = MsSince(t0);
        break;
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }

  // Let it settle at rest, then end it; its peak resident size comes with its exit status.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) Die("wait4 failed", child);
  std::printf("mapped_ms=%.1f painted_ms=%.1f maxrss_kb=%ld\n", mapped, painted, usage.ru_maxrss);
  XCloseDisplay(display);
  return 0;
}
