// The lesson window, the 表とグラフ panel and the teacher's control strip laid out together on one screen, in one
// pass, for both front ends: where the panel goes (beside the window, or below it on an upright screen), the
// window's scale, the strip's row across the foot, how the panel holds its table and graph, and the sizes of the
// panel's text and graph labels, in CSS pixels (device-independent pixels on the desktop).
#pragma once

namespace record {

// The panel's sizes, named once: what a class reads from the back of the room.
inline constexpr double kLegiblePx = 18;          // the table's text and the graph's labels on a 1024 × 768 projector
inline constexpr double kProjectorWidth = 1024;   // below this size the floor shrinks with the screen
inline constexpr double kProjectorHeight = 768;
inline constexpr double kPanelShare = 0.4;        // of the screen's width (height, upright) the panel takes at least
inline constexpr double kLargeShare = 0.55;       // with 大きく
inline constexpr double kLargeText = 1.25;        // 大きく enlarges the text by this much too
inline constexpr double kRowLeading = 1.3;        // a table row's height, in text sizes
inline constexpr double kControlPx = 14;          // the teacher's switches and buttons: read from near the screen
inline constexpr double kTargetPx = 24;           // the least side of each switch, button and field (WCAG 2.2)
inline constexpr int kHeaderLines = 2;            // a header wraps to two lines at most
// The graph's labels in its own units (record/graph.h) where the layout gives it its room: small enough that
// every tick's label stands clear of its neighbours with a legend of two lines (a pair, or one series with its
// formula and 比例定数); a longer legend makes them a little smaller.
inline constexpr double kGraphLabelUnits = 27;

struct LayoutRect {
  double left, top, width, height;
  bool operator==(const LayoutRect&) const = default;
};

struct PanelLayout {
  double stageScale;   // the lesson window's, uniform
  LayoutRect stage;    // the window as shown
  LayoutRect panel;    // the panel, not scaled: its sizes are the ones below
  LayoutRect strip;    // the control strip's row across the foot; empty without one
  bool below;          // upright: the panel under the window
  bool graphBeside;    // the graph right of the table; under it otherwise
  double graphPx;      // the graph drawn at least this wide, so that its labels read textPx
  double textPx;       // the table's text and the graph's labels
  double controlPx;    // the switches, buttons and fields
  bool scrolls;        // too small a screen to hold it all: the panel scrolls, the table over the graph
  double tablePx;      // a horizontal table over the graph without room for every row: its height, the rest
                       // scrolled; 0: as tall as its rows, or beside the graph
  bool operator==(const PanelLayout&) const = default;
};

// The table's columns where the panel has nothing but x and y.
inline constexpr int kLeastColumns = 2;

// The table as the teacher's switches make it. Upright, a column a quantity, beside the graph or over it. Horizontal
// (the textbook's), a row a quantity and a column a second: it runs across the panel over the graph where that holds,
// as tall as its rows, and scrolls across; beside the graph otherwise.
struct TableShape {
  int lines = kLeastColumns;  // its columns upright, its rows horizontal
  bool horizontal = false;
  int tallRows = 0;  // horizontal, the rows whose header takes two lines (a name over its letter and unit)
  bool operator==(const TableShape&) const = default;
};
// A horizontal table's rows that stay in view wherever it is: x and the first y. Its further rows take what room the
// graph leaves, and scroll within the table beyond it.
inline constexpr int kHorizontalRowsInView = 2;

// A screen of width × height with the panel open (large: 大きく), a strip this deep across its foot, and the
// table as the teacher's switches make it.
// The window takes the largest scale at which the panel, with text as large as the window's time display, still
// holds its switches, a table and a graph whose labels stand apart; on a screen too small for that, the panel its
// share and text as large as its room allows.
[[nodiscard]] PanelLayout LayOut(double width, double height, bool large, double stripDepth = 0,
                                 TableShape table = {});

// The panel in a window of its own beside the lesson's (the desktop): the lesson shown at stageScale, the room
// beside it roomWidth × roomHeight on a screen of screenWidth × screenHeight. The same rule for its text, in the
// room it has.
struct PanelSizes {
  double textPx, controlPx;
  bool graphBeside;
  double graphPx;
  double tablePx;  // as the layout's
  bool operator==(const PanelSizes&) const = default;
};
[[nodiscard]] PanelSizes SizesBeside(double stageScale, double roomWidth, double roomHeight, double screenWidth,
                                     double screenHeight, bool large, TableShape table = {});

// The time display's text size at the window's own scale, px.
[[nodiscard]] double TimeDisplayPx();
// The panel's text on a screen of width × height with the window shown at stageScale: as large as the time
// display, never under the projector's floor (shrunk with a smaller screen); 大きく larger still.
[[nodiscard]] double PanelTextPx(double stageScale, double width, double height, bool large);
[[nodiscard]] double PanelControlPx(double width, double height);
// The least width of the graph at which labels of textPx stand apart.
[[nodiscard]] double GraphPxFor(double textPx);
// Whether a panel of width × height holds its switches, a table of textPx of this shape and a graph of
// GraphPxFor(textPx), with the controls at controlPx; beside: the graph right of the table.
[[nodiscard]] bool Holds(double width, double height, double textPx, double controlPx, bool beside,
                         TableShape table = {});
// The height a horizontal table of this shape takes with its scroll bar, px; inView: only its rows that stay in
// view.
[[nodiscard]] double HorizontalTablePx(TableShape shape, double textPx, bool inView = false);

}  // namespace record
