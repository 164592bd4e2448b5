// The lesson window and the 表とグラフ panel laid out together on one screen, in one pass, for both front ends:
// where the panel goes (beside the window, or below it on an upright screen), the window's scale, and the sizes
// of the panel's text and graph labels, in CSS pixels (device-independent pixels on the desktop). Room for the
// teacher's control strip beside the window is kept first, where a front end has one.
#pragma once

namespace record {

// The panel's sizes, named once: what a class reads from the back of the room.
inline constexpr double kLegiblePx = 18;          // the table's text and the graph's labels on a 1024 × 768 projector
inline constexpr double kProjectorWidth = 1024;   // below this size the floor shrinks with the screen
inline constexpr double kProjectorHeight = 768;
inline constexpr double kPanelShare = 0.4;        // of the screen's width (height, upright) the panel takes
inline constexpr double kLargeShare = 0.55;       // with 大きく
inline constexpr double kLargeText = 1.25;        // 大きく enlarges the text by this much too
inline constexpr double kRowLeading = 1.3;        // a table row's height, in text sizes
inline constexpr double kControlPx = 14;          // the teacher's switches and buttons: read from near the screen
inline constexpr double kTargetPx = 24;           // the least side of each switch, button and field (WCAG 2.2)
inline constexpr int kHeaderLines = 2;            // a header wraps to two lines at most

struct LayoutRect {
  double left, top, width, height;
  bool operator==(const LayoutRect&) const = default;
};

struct PanelLayout {
  double stageScale;   // the lesson window's, uniform
  LayoutRect stage;    // the window as shown
  LayoutRect panel;    // the panel, not scaled: its sizes are the ones below
  LayoutRect strip;    // the control strip's room beside the window; empty without one
  bool below;          // upright: the panel under the window
  double textPx;       // the table's text and the graph's labels
  double controlPx;    // the switches, buttons and fields
  bool operator==(const PanelLayout&) const = default;
};

// A screen of width × height with the panel open (large: 大きく), and a strip this wide beside the window.
// The time display's size at the window's scale is the least the text may be: the table reads as large as the time.
[[nodiscard]] PanelLayout LayOut(double width, double height, bool large, double stripWidth = 0);
// The time display's text size at the window's own scale, px.
[[nodiscard]] double TimeDisplayPx();
// The panel's text on a screen of width × height with the window shown at stageScale: as large as the time
// display, never under the projector's floor (shrunk with a smaller screen); 大きく larger still.
[[nodiscard]] double PanelTextPx(double stageScale, double width, double height, bool large);
[[nodiscard]] double PanelControlPx(double width, double height);

}  // namespace record
