// Where the window shows each rider pose over the background, so the pictures can be drawn to fit there.
// Mirrors the ride's placement arithmetic; kept here so the drawing tool builds on its own.
#pragma once

#include <QPoint>
#include <QPointF>
#include <cmath>
#include <vector>

namespace places {

inline constexpr int kFirstFrame = 382;
inline constexpr int kLastFrame = 1007;
inline constexpr int kFramesPerStep = 25;  // the stepwise run stops once a second
inline constexpr int kPoses = 6;

// The picture's top-left corner before a ride, twips.
inline constexpr QPoint kRestTwips{3700, 4500};

// std::nearbyint rounds a half to the even neighbour, as the window and the ride do.
[[nodiscard]] inline int SecondsOfFrame(int c) {
  return static_cast<int>(std::nearbyint(std::floor(2.0 * (c - kFirstFrame) / 5.0) / 10.0));
}

[[nodiscard]] inline int TopOffset(int s) {
  if (s == 0) return 0;
  if (s <= 4) return 40;
  if (s <= 9) return 30;
  if (s <= 14) return 40;
  if (s <= 19) return 60;
  if (s <= 24) return 45;
  return 70;
}

[[nodiscard]] inline int PoseOfSecond(int s) {
  if (s == 0) return 0;
  if (s == 1) return 2;
  if (s <= 7) return 1;
  if (s <= 13) return 2;
  if (s <= 18) return 3;
  if (s <= 23) return 1;
  if (s == 24) return 4;
  return 5;
}

[[nodiscard]] inline QPoint TwipsOfFrame(int c) {
  const int left = 10 * c;
  const int top = static_cast<int>(std::nearbyint(-63.0 * left / 138.0 + 6200 + TopOffset(SecondsOfFrame(c))));
  return {left, top};
}

// The window paints a picture at the nearest whole pixel.
[[nodiscard]] inline QPoint PixelsOfTwips(QPoint twips) {
  return {static_cast<int>(std::nearbyint(twips.x() / 15.0)), static_cast<int>(std::nearbyint(twips.y() / 15.0))};
}

[[nodiscard]] inline QPoint PixelsOfFrame(int c) { return PixelsOfTwips(TwipsOfFrame(c)); }
[[nodiscard]] inline QPoint RestPixels() { return PixelsOfTwips(kRestTwips); }

// The frames of the continuous run that show a pose, in order.
[[nodiscard]] inline std::vector<int> FramesOfPose(int pose) {
  std::vector<int> frames;
  for (int c = kFirstFrame; c <= kLastFrame; ++c) {
    if (PoseOfSecond(SecondsOfFrame(c)) == pose) frames.push_back(c);
  }
  return frames;
}

// The frames at which the stepwise run stops: one per second, 1 to 25.
[[nodiscard]] inline bool IsStepFrame(int c) { return c > kFirstFrame && (c - kFirstFrame) % kFramesPerStep == 0; }

}  // namespace places
