// What the graph looks like, as a list of styled items in panel units that a front end draws in a short loop:
// lines, filled dots and squares, hollow rings and texts, each with its colour, size and the way a text sits on
// its point. Every colour, width, radius, font size and offset of the graph is decided here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/graph.h"

namespace record {

enum class ItemKind : std::uint8_t { Line, Dot, Square, Ring, Text };

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Where a text's point lies on it: its left, middle or right end; its top, middle or baseline.
enum class Align : std::uint8_t { Left, Centre, Right };
enum class Baseline : std::uint8_t { Top, Middle, Alphabetic };

struct DrawItem {
  ItemKind kind;
  Rgb colour;
  PanelPoint from;     // a line's start, a mark's centre, a text's point
  PanelPoint to{};     // a line's end
  double size = 0;     // a line's or ring's width, a mark's radius (half a square's side), a text's pixel size
  double radius = 0;   // a ring's radius
  std::string text;    // a text's words
  Align align = Align::Left;
  Baseline baseline = Baseline::Alphabetic;
  bool operator==(const DrawItem&) const = default;
};

// The graph's paper, drawn first under everything.
inline constexpr Rgb kPaper{255, 255, 255};

// The graph as drawn, everything but the moving point, in the order to draw it.
[[nodiscard]] std::vector<DrawItem> DrawingOf(const Graph& graph);
// The moving point of a continuous ride, on a layer of its own: a frame redraws only that.
[[nodiscard]] std::vector<DrawItem> MovingDrawingOf(const Graph& graph);

}  // namespace record
