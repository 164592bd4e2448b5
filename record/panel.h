// The 表とグラフ panel's state and rules, for both front ends: the teacher's switches and what they show, the
// pupils' predictions, the table and the graph of the record as the switches ask. A front end draws what this
// says and passes the teacher's and pupils' input in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/drawing.h"
#include "record/graph.h"
#include "record/panel_layout.h"
#include "record/panel_texts.h"
#include "record/table.h"

namespace record {

class LessonFollower;

enum class Switch : std::uint8_t { Line, Formula, Ratio, Product, Rate, Horizontal, Mask, Count };

// One cell of the table as shown: a header, a value, or a value the マスク mode hides until it is revealed.
struct GridCell {
  std::string text;
  bool header = false;
  bool masked = false;
  std::int32_t tenths = 0;  // the cell's x, tenths of a second: what revealing it reveals
  bool operator==(const GridCell&) const = default;
};

// The table in the orientation asked for: upright, the headers are its first row; horizontal, as in textbooks,
// its first column (an x row over a y row).
struct TableGrid {
  bool horizontal = false;
  std::vector<std::vector<GridCell>> cells;
  // The line (row upright, column horizontal) of the ride's newest second, which the view keeps in sight; -1 for
  // none.
  std::int32_t newest = -1;
  bool operator==(const TableGrid&) const = default;
};

// The grid's shape, for the layout: its columns upright; horizontal, its rows and how many of their headers take
// two lines.
[[nodiscard]] TableShape ShapeOf(const TableGrid& grid);

struct SwitchView {
  Switch id;
  std::string_view key;  // the page's name of it
  std::string caption;
  bool on;
};

class Panel {
 public:
  // The follower outlives the panel.
  explicit Panel(LessonFollower& follower) : follower_(follower) {}

  [[nodiscard]] const LessonFollower& Follower() const { return follower_; }

  // The switches in the order shown, with their captions and states.
  [[nodiscard]] std::vector<SwitchView> Switches() const;
  [[nodiscard]] bool IsOn(Switch id) const { return on_[static_cast<std::size_t>(id)]; }
  // False for a switch the panel does not have.
  bool Set(Switch id, bool on);

  // The table as shown: masked cells empty, in the grid's orientation; for the copy, the CSV and the print.
  [[nodiscard]] Table CurrentTable() const;
  [[nodiscard]] TableGrid CurrentGrid() const;
  // The table as printed: upright, in one piece; horizontal, in blocks of columns one under the other, each with
  // the row headers, so that every second and prediction fits across the page.
  [[nodiscard]] std::vector<Table> PrintedTables() const;
  // With マスク on: the values of the cell's second shown, ahead of the ride. False where nothing was hidden there.
  bool Reveal(std::int32_t tenths);
  [[nodiscard]] Graph CurrentGraph() const;
  // The graph drawn this many CSS (device-independent) pixels wide, its labels to read textPx on the screen.
  // False where that changes nothing.
  bool SetGraphSize(double drawnWidth, double textPx);

  // A prediction of y at x, in tenths of a second (0 to 30 s) and cm (0 to the graph's top), numbered next;
  // false where it lies off the graph or the panel holds its most already.
  bool Predict(std::int32_t tenths, std::int32_t y);
  // Why Predict would refuse it, as the text to tell the pupil; none where it would be placed.
  [[nodiscard]] std::optional<std::string> RefusalOf(std::int32_t tenths, std::int32_t y) const;
  // A click or tap on the graph at this place of the panel's plane: a prediction at the nearest whole second and
  // 10 cm where it lands on the plot.
  bool ClickGraph(PanelPoint at);
  // The teacher's: every prediction gone, numbering from ① again. False where there was none.
  bool ClearPredictions();
  [[nodiscard]] const std::vector<Prediction>& Predictions() const { return predictions_; }

 private:
  LessonFollower& follower_;
  bool on_[static_cast<std::size_t>(Switch::Count)]{};
  std::vector<Prediction> predictions_;
  std::vector<std::int32_t> revealed_;  // whole seconds the teacher showed in マスク mode
  double labelPx_ = kBaseLabelPx;       // panel units
};

}  // namespace record
