// The window, the strip and the panel in one pass: the strip takes its row, the panel at least its share of the
// rest, and the window the largest scale at which the panel still holds its table and a legible graph.
#include "record/panel_layout.h"

#include <algorithm>
#include <cmath>

#include "record/graph.h"
#include "toolkit/pixels.h"
#include "window/layout.h"

namespace record {

namespace {

constexpr double kPointsToPx = 96.0 / 72.0;

// What the panel holds, in the sizes of its text (t) and of its controls (c), as the page lays it out: widths in
// those sizes, with a tenth to spare where a line wraps a word early.
constexpr double kPadAcross = 24, kPadDown = 14;  // the panel's own padding, and the desktop's margins
constexpr double kMiddleGap = 8;                  // between the table and the graph
constexpr double kBarGap = 6;                     // under each bar of controls
constexpr double kLineGap = 4;                    // between wrapped rows, and above each note under the graph
constexpr double kWrap = 1.1;
constexpr double kSwitchesEms = 47.5, kSwitchRow = 1.4;  // the title and the switches: c wide; a row, in c
constexpr double kActionsEms = 38.5, kActionRow = 2.15;  // the buttons
constexpr double kFormEms = 30, kFormRow = 2.15;         // the prediction's fields
constexpr double kHintEms = 52, kLengthsEms = 32.5, kNoteRow = 1.125;
constexpr double kTableEms = 11.5;                    // the columns x and y, in t, with their borders
constexpr double kColumnEms = 5.2;                    // each further column: a two-line header over its values
constexpr double kTableView = 2.35 + 4 * 1.333;       // the header's two lines and four rows, in t
constexpr double kHorizontalRow = 1.35, kTallRow = 2.35;  // horizontal, a row of one line and of two, in t
constexpr double kScrollBarPx = 35;                   // the horizontal table's scroll bar or room for one, borders
constexpr double kSmallestText = 6;                   // px: where even this does not hold, the room decides alone

// A screen smaller than the projector's shrinks the floor with it; the time display's size never does.
double Smaller(double width, double height) {
  return std::min({1.0, std::max(width, height) / kProjectorWidth, std::min(width, height) / kProjectorHeight});
}

// The height of a text of ems control sizes wrapped to width, rows of rowHeight apart by kLineGap.
double Wrapped(double ems, double c, double width, double rowHeight) {
  const double rows = std::max(1.0, std::ceil(ems * c * kWrap / std::max(width, 1.0)));
  return rows * rowHeight + (rows - 1) * kLineGap;
}

double Bars(double width, double c) {
  return Wrapped(kSwitchesEms, c, width, kSwitchRow * c) + kBarGap + Wrapped(kActionsEms, c, width, kActionRow * c) +
         kBarGap;
}

// The prediction's fields, the hint and the lengths under a graph this wide.
double UnderGraph(double width, double c) {
  return 3 * kLineGap + Wrapped(kFormEms, c, width, kFormRow * c) + Wrapped(kHintEms, c, width, kNoteRow * c) +
         Wrapped(kLengthsEms, c, width, kNoteRow * c);
}

// The largest value in 0 to most for which holds(value) is true, where what holds for a value holds for any smaller.
template <typename Pred>
double Largest(double most, Pred holds) {
  double lo = 0, hi = most;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    (holds(mid) ? lo : hi) = mid;
  }
  return lo;
}

struct Shares {
  double windowWidth, windowHeight, share;
};

// The window at scale s on the screen above the strip, the panel in the rest.
PanelLayout Placed(double s, double width, double area, bool upright, const Shares& w) {
  PanelLayout out{};
  out.below = upright;
  out.stageScale = s;
  const double stageWidth = w.windowWidth * s, stageHeight = w.windowHeight * s;
  if (!upright) {
    out.stage = {0, (area - stageHeight) / 2, stageWidth, stageHeight};
    out.panel = {stageWidth, 0, width - stageWidth, area};
  } else {
    out.stage = {(width - stageWidth) / 2, 0, stageWidth, stageHeight};
    out.panel = {0, stageHeight, width, area - stageHeight};
  }
  return out;
}

// The room a horizontal table over the graph has, px: what the graph, at its least, leaves it.
double RoomOverGraph(double width, double height, double t, double c) {
  const double across = width - kPadAcross, down = height - kPadDown;
  const double graph = GraphPxFor(t);
  return down - Bars(across, c) - kMiddleGap - graph * kPanelHeight / kPanelWidth - UnderGraph(graph, c);
}

// The arrangement that holds, none where neither does: the graph beside an upright table where both do, under a
// horizontal one, which then runs across the panel.
bool Arrange(PanelLayout& l, TableShape table) {
  const bool order[2] = {!table.horizontal, table.horizontal};
  for (const bool beside : order) {
    if (Holds(l.panel.width, l.panel.height, l.textPx, l.controlPx, beside, table)) {
      l.graphBeside = beside;
      // Holding, the room over the graph has x and y in view; where it has every row, none is scrolled.
      const double room = RoomOverGraph(l.panel.width, l.panel.height, l.textPx, l.controlPx);
      l.tablePx = table.horizontal && !beside && room < HorizontalTablePx(table, l.textPx) ? room : 0;
      return true;
    }
  }
  return false;
}

}  // namespace

double TimeDisplayPx() { return layout::Label3.font->points * kPointsToPx; }

double PanelTextPx(double stageScale, double width, double height, bool large) {
  return std::max(TimeDisplayPx() * stageScale, kLegiblePx * Smaller(width, height)) * (large ? kLargeText : 1);
}

double PanelControlPx(double width, double height) { return kControlPx * std::max(Smaller(width, height), 0.8); }

double GraphPxFor(double textPx) { return textPx * kPanelWidth / kGraphLabelUnits; }

double HorizontalTablePx(TableShape shape, double textPx, bool inView) {
  const int rows = inView ? std::min(shape.lines, kHorizontalRowsInView) : shape.lines;
  const int tall = std::clamp(shape.tallRows, 0, rows);
  return ((rows - tall) * kHorizontalRow + tall * kTallRow) * textPx + kScrollBarPx;
}

bool Holds(double width, double height, double t, double c, bool beside, TableShape shape) {
  const double across = width - kPadAcross, down = height - kPadDown;
  const double graph = GraphPxFor(t), graphHeight = graph * kPanelHeight / kPanelWidth;
  const double bars = Bars(across, c), under = UnderGraph(graph, c);
  // Across: horizontal, the row headers and a few seconds; upright, every column. Down: horizontal, the rows that
  // stay in view; upright, the header and a few rows.
  const double table = shape.horizontal ? kTableEms : kTableEms + kColumnEms * std::max(0, shape.lines - kLeastColumns);
  const double view = shape.horizontal ? HorizontalTablePx(shape, t, true) : kTableView * t;
  if (beside) {
    return across >= table * t + kMiddleGap + graph && down >= bars + std::max(graphHeight + under, view);
  }
  // Over the graph an upright table takes the panel's width; a horizontal one needs its headers and a few seconds.
  const double least = shape.horizontal ? std::max(graph, table * t) : graph;
  return across >= least && RoomOverGraph(width, height, t, c) >= view;
}

PanelLayout LayOut(double width, double height, bool large, double stripDepth, TableShape table) {
  const Shares w{pixels::ToPixels(layout::Form1.ClientWidth), pixels::ToPixels(layout::Form1.ClientHeight),
                 large ? kLargeShare : kPanelShare};
  const double area = std::max(0.0, height - stripDepth);  // above the strip
  const bool upright = width < height;
  const double most = std::max(0.0, upright ? std::min(width / w.windowWidth, area * (1 - w.share) / w.windowHeight)
                                            : std::min(area / w.windowHeight, width * (1 - w.share) / w.windowWidth));
  const double c = PanelControlPx(width, height);
  // 大きく never makes the text smaller than without it, where the window shrinks further than the text grows.
  const double least = large ? LayOut(width, height, false, stripDepth, table).textPx : 0;
  double cap = std::max(PanelTextPx(most, width, height, large), least);  // the rule's, or what the room allows
  const auto at = [&](double s) {
    PanelLayout l = Placed(s, width, area, upright, w);
    l.textPx = std::min(std::max(PanelTextPx(s, width, height, large), least), cap);
    l.controlPx = c;
    return l;
  };
  PanelLayout out = at(most);
  if (!Arrange(out, table)) {
    // Too small a screen for the rule even with the smallest window: the text as large as the whole room allows.
    PanelLayout whole = at(0);
    if (!Arrange(whole, table)) {
      cap = Largest(whole.textPx, [&](double t) {
        whole.textPx = t;
        return Arrange(whole, table);
      });
    }
    if (cap >= kSmallestText) {
      // The largest window that leaves the panel its room: the panel's need grows with the window's scale.
      out = at(Largest(most, [&](double s) {
        PanelLayout l = at(s);
        return Arrange(l, table);
      }));
      Arrange(out, table);
    } else {
      // Not even that: the panel keeps its share and scrolls, the graph as wide as the panel under the table.
      out.graphBeside = false;
      out.scrolls = true;
      out.tablePx = 0;
      out.textPx = std::min(out.textPx, std::max(0.0, out.panel.width - kPadAcross) * kGraphLabelUnits / kPanelWidth);
    }
  }
  out.graphPx = GraphPxFor(out.textPx);
  out.strip = {0, area, width, stripDepth > 0 ? height - area : 0};
  return out;
}

PanelSizes SizesBeside(double stageScale, double roomWidth, double roomHeight, double screenWidth,
                       double screenHeight, bool large, TableShape table) {
  PanelLayout l{};
  l.panel = {0, 0, roomWidth, roomHeight};
  l.textPx = PanelTextPx(stageScale, screenWidth, screenHeight, large);
  l.controlPx = PanelControlPx(screenWidth, screenHeight);
  if (!Arrange(l, table)) {
    l.textPx = std::max(kSmallestText, Largest(l.textPx, [&](double t) {
                          PanelLayout m = l;
                          m.textPx = t;
                          return Arrange(m, table);
                        }));
    Arrange(l, table);
  }
  return {l.textPx, l.controlPx, l.graphBeside, GraphPxFor(l.textPx), l.tablePx};
}

}  // namespace record
