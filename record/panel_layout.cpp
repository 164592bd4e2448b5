// The window, the strip and the panel in one pass: the panel takes its share of the screen, the window the
// largest scale in what is left, and the panel whatever the window leaves over.
#include "record/panel_layout.h"

#include <algorithm>

#include "toolkit/pixels.h"
#include "window/layout.h"

namespace record {

namespace {

constexpr double kPointsToPx = 96.0 / 72.0;

// A screen smaller than the projector's shrinks the floor with it; the time display's size never does.
double Smaller(double width, double height) {
  return std::min({1.0, std::max(width, height) / kProjectorWidth, std::min(width, height) / kProjectorHeight});
}

}  // namespace

double TimeDisplayPx() { return layout::Label3.font->points * kPointsToPx; }

double PanelTextPx(double stageScale, double width, double height, bool large) {
  return std::max(TimeDisplayPx() * stageScale, kLegiblePx * Smaller(width, height)) * (large ? kLargeText : 1);
}

double PanelControlPx(double width, double height) { return kControlPx * std::max(Smaller(width, height), 0.8); }

PanelLayout LayOut(double width, double height, bool large, double stripWidth) {
  const double windowWidth = pixels::ToPixels(layout::Form1.ClientWidth);
  const double windowHeight = pixels::ToPixels(layout::Form1.ClientHeight);
  const double share = large ? kLargeShare : kPanelShare;
  PanelLayout out{};
  out.below = width < height;
  const double room = std::max(0.0, width - stripWidth);  // across, beside the strip
  if (!out.below) {
    out.stageScale = std::max(0.0, std::min(height / windowHeight, room * (1 - share) / windowWidth));
    const double stageWidth = windowWidth * out.stageScale, stageHeight = windowHeight * out.stageScale;
    out.stage = {stripWidth, (height - stageHeight) / 2, stageWidth, stageHeight};
    out.panel = {stripWidth + stageWidth, 0, room - stageWidth, height};
  } else {
    out.stageScale = std::max(0.0, std::min(room / windowWidth, height * (1 - share) / windowHeight));
    const double stageWidth = windowWidth * out.stageScale, stageHeight = windowHeight * out.stageScale;
    out.stage = {stripWidth + (room - stageWidth) / 2, 0, stageWidth, stageHeight};
    out.panel = {0, stageHeight, width, height - stageHeight};
  }
  out.strip = {0, out.stage.top, stripWidth, stripWidth > 0 ? out.stage.height : 0};
  out.textPx = PanelTextPx(out.stageScale, width, height, large);
  out.controlPx = PanelControlPx(width, height);
  return out;
}

}  // namespace record
