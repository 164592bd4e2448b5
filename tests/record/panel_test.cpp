// The panel object over the real Form1: its switches and what they add, the lengths pupils read, a click's prediction.
#include "record/panel.h"

#include <gtest/gtest.h>

#include "record/lesson_follower.h"
#include "tests/support/scripted_toolkit.h"
#include "window/form1.h"

namespace {

class PanelTest : public testing::Test {
 protected:
  PanelTest() { form.Form_Load(); }

  testing_support::ScriptedToolkit toolkit;
  Form1 form{toolkit};
  record::LessonFollower follower{form, [] {}};
  record::Panel panel{follower};
};

TEST_F(PanelTest, TheSwitchesInOrderWithTheirCaptions) {
  std::vector<std::string> captions, keys;
  for (const record::SwitchView& s : panel.Switches()) {
    captions.push_back(s.caption);
    keys.emplace_back(s.key);
    EXPECT_FALSE(s.on);
  }
  EXPECT_EQ(captions,
            (std::vector<std::string>{"直線", "式", "y ÷ x の値", "x × y の値", "y の変化の割合", "横の表", "マスク"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"line", "formula", "ratio", "product", "rate", "horizontal", "mask"}));
  EXPECT_FALSE(panel.Set(record::Switch::Count, true));
}

TEST_F(PanelTest, SwitchesAddColumnsAndTheLine) {
  EXPECT_EQ(panel.CurrentTable().header.size(), 2u);
  ASSERT_TRUE(panel.Set(record::Switch::Rate, true));
  ASSERT_TRUE(panel.Set(record::Switch::Ratio, true));
  EXPECT_EQ(panel.CurrentTable().header,
            (std::vector<std::string>{"時間 x（秒）", "上がった高さ y（cm）", "y ÷ x の値", "y の変化の割合"}));
  EXPECT_TRUE(panel.CurrentGraph().segments.empty());
  panel.Set(record::Switch::Line, true);
  EXPECT_EQ(panel.CurrentGraph().segments.size(), 1u);
  panel.Set(record::Switch::Formula, true);
  EXPECT_EQ(panel.CurrentGraph().legend[0].text, "y = 20x（0 ≦ x ≦ 25）　比例定数 20");
}

TEST_F(PanelTest, TheLengthsAsPupilsReadThem) {
  EXPECT_EQ(record::LengthsText(), "水平の長さ 11 m（1100 cm）　高さ 5 m（500 cm）　斜面の長さ 12 m（1200 cm）");
}

// A click on any quantity's graph leaves its prediction where it was clicked, at that quantity's own scale.
TEST_F(PanelTest, AClickedPredictionIsDrawnWhereItWasClickedOnEveryQuantity) {
  for (int box : {0, 1, 2, 3, 4, 5}) {
    testing_support::ClickCheck(form, box);
    panel.ClearPredictions();
    const record::Graph g = panel.CurrentGraph();
    const record::PanelPoint at = record::PlaceOf(g.plot, g.yMax, 12, 10 * g.yStep);
    ASSERT_TRUE(panel.ClickGraph(at)) << "box " << box;
    const record::Graph after = panel.CurrentGraph();
    ASSERT_EQ(after.predictions.size(), 1u);
    EXPECT_EQ(after.predictions[0].prediction, (record::Prediction{1, 120, 10 * g.yStep})) << "box " << box;
    EXPECT_NEAR(after.predictions[0].at.x, at.x, 1e-9);
    EXPECT_NEAR(after.predictions[0].at.y, at.y, 1e-9);
    testing_support::ClickCheck(form, box);
  }
  EXPECT_FALSE(panel.ClickGraph({-100, 0}));
}

struct EntryCase {
  const char* name;
  std::int32_t tenths, y;
  bool taken;
};

const EntryCase kEntries[] = {
    {"at_0_s", 0, 0, true},
    {"at_30_s_past_the_ride", 300, 600, true},
    {"a_tenth_for_how_many_seconds", 68, 300, true},
    {"before_0_s", -1, 100, false},
    {"past_30_s", 301, 100, false},
    {"below_0_cm", 100, -1, false},
    {"above_the_axis", 100, 601, false},
};

TEST_F(PanelTest, EnteredPredictionsWithinTheGraph) {
  for (const EntryCase& c : kEntries) {
    EXPECT_EQ(panel.Predict(c.tenths, c.y), c.taken) << c.name;
  }
  EXPECT_EQ(panel.Predictions().size(), 3u);
}

// Several, numbered in order, in a 予想 column beside the value where the ride reaches them, kept through a new
// ride (もう１度) so that the class can check them, until the teacher clears them.
TEST_F(PanelTest, PredictionsLiveUntilTheTeacherClearsThem) {
  ASSERT_TRUE(panel.Predict(250, 480));
  ASSERT_TRUE(panel.Predict(100, 200));
  ASSERT_TRUE(panel.Predict(100, 210));
  record::Table t = panel.CurrentTable();
  ASSERT_EQ(t.header, (std::vector<std::string>{"時間 x（秒）", "上がった高さ y（cm）", "y の予想"}));
  // The rest row, then the predicted times the ride has not reached, their values still empty.
  EXPECT_EQ(t.rows, (std::vector<std::vector<std::string>>{{"0", "0", ""}, {"10", "", "②200　③210"}, {"25", "", "①480"}}));

  form.Cmdスタート_Click();
  t = panel.CurrentTable();
  ASSERT_EQ(t.rows.size(), 26u);
  EXPECT_EQ(t.rows[10], (std::vector<std::string>{"10", "200", "②200　③210"}));
  EXPECT_EQ(t.rows[25], (std::vector<std::string>{"25", "500", "①480"}));

  form.Cmdスタート_Click();  // もう１度: the rest state, a new table
  EXPECT_EQ(panel.CurrentTable().rows.size(), 3u);
  EXPECT_EQ(panel.CurrentGraph().predictions.size(), 3u);
  EXPECT_NE(panel.CurrentGraph().text.find("① (25, 480)"), std::string::npos);

  ASSERT_TRUE(panel.ClearPredictions());
  EXPECT_FALSE(panel.ClearPredictions());
  EXPECT_EQ(panel.CurrentTable().header.size(), 2u);
  EXPECT_TRUE(panel.CurrentGraph().predictions.empty());
  ASSERT_TRUE(panel.Predict(50, 100));
  EXPECT_EQ(panel.Predictions().front().number, 1);  // numbered from ① again
}

TEST_F(PanelTest, AtMostTwentyNumberedUpToTwenty) {
  for (int i = 0; i < record::kMostPredictions; ++i) ASSERT_TRUE(panel.Predict(10 * i, 20 * i));
  EXPECT_FALSE(panel.Predict(10, 20));
  EXPECT_EQ(record::NumberText(panel.Predictions().back().number), "⑳");
}

}  // namespace

namespace {

std::vector<std::vector<std::string>> Texts(const record::TableGrid& grid) {
  std::vector<std::vector<std::string>> texts;
  for (const auto& row : grid.cells) {
    std::vector<std::string>& line = texts.emplace_back();
    for (const record::GridCell& cell : row) line.push_back(cell.text);
  }
  return texts;
}

// The textbook's table: an x row over a y row, each headed by its name; the copy is the same.
TEST_F(PanelTest, HorizontalIsAnXRowOverAYRow) {
  panel.Set(record::Switch::Horizontal, true);
  panel.Set(record::Switch::Ratio, true);
  const record::TableGrid grid = panel.CurrentGrid();
  ASSERT_TRUE(grid.horizontal);
  EXPECT_EQ(Texts(grid), (std::vector<std::vector<std::string>>{
                             {"時間 x（秒）", "0"}, {"上がった高さ y（cm）", "0"}, {"y ÷ x の値", ""}}));
  EXPECT_TRUE(grid.cells[1][0].header);
  EXPECT_FALSE(grid.cells[1][1].header);
  EXPECT_EQ(record::TabSeparated(panel.CurrentTable()), "時間 x（秒）\t0\n上がった高さ y（cm）\t0\ny ÷ x の値\t\n");
  // For the layout: three rows, the two whose headers name a quantity over its letter and unit taking two lines.
  EXPECT_EQ(record::ShapeOf(grid), (record::TableShape{.lines = 3, .horizontal = true, .tallRows = 2}));
  panel.Set(record::Switch::Horizontal, false);
  EXPECT_EQ(record::ShapeOf(panel.CurrentGrid()), (record::TableShape{.lines = 3}));
}

// マスク: every second of the ride stands in the table, its values hidden until a click reveals them or the ride
// reaches them; the copy holds no hidden value.
TEST_F(PanelTest, MaskHidesTheValuesUntilRevealedOrReached) {
  panel.Set(record::Switch::Mask, true);
  record::TableGrid grid = panel.CurrentGrid();
  ASSERT_EQ(grid.cells.size(), 1u + 26u);
  EXPECT_FALSE(grid.cells[1][1].masked);  // 0 s, the rest state's row
  EXPECT_TRUE(grid.cells[11][1].masked);
  EXPECT_EQ(grid.cells[11][1].text, "？");
  EXPECT_EQ(grid.cells[11][0].text, "10");
  EXPECT_EQ(panel.CurrentTable().rows[10], (std::vector<std::string>{"10", ""}));

  ASSERT_TRUE(panel.Reveal(grid.cells[11][1].tenths));
  EXPECT_FALSE(panel.Reveal(100));  // already shown
  EXPECT_FALSE(panel.Reveal(0));    // never hidden
  grid = panel.CurrentGrid();
  EXPECT_EQ(grid.cells[11][1].text, "200");
  EXPECT_TRUE(grid.cells[12][1].masked);

  form.Cmdスタート_Click();  // the ride reaches every second
  grid = panel.CurrentGrid();
  for (std::size_t r = 1; r < grid.cells.size(); ++r) EXPECT_FALSE(grid.cells[r][1].masked) << r;
  EXPECT_EQ(grid.cells[26][1].text, "500");

  panel.Set(record::Switch::Mask, false);
  EXPECT_FALSE(panel.Reveal(100));
}

}  // namespace

namespace {

// The line of the grid the view keeps in sight: that of the ride's newest second, in either orientation, with or
// without the mask's ready seconds and a prediction past the ride's end after it.
struct NewestCase {
  const char* name;
  bool horizontal;
  bool mask;
  int stops;  // 次 presses after 順次
};

class Newest : public PanelTest, public testing::WithParamInterface<NewestCase> {};

TEST_P(Newest, TheRidesNewestSecond) {
  const NewestCase& c = GetParam();
  panel.Set(record::Switch::Horizontal, c.horizontal);
  panel.Set(record::Switch::Mask, c.mask);
  ASSERT_TRUE(panel.Predict(300, 600));
  record::TableGrid grid = panel.CurrentGrid();
  // The stepwise ride taken stop by stop to its end, the grid seen at the stop asked for.
  const std::string stop = " " + std::to_string(c.stops) + " ";
  toolkit.onPass = [&] {
    if (form.Label3.Caption.get() == stop) grid = panel.CurrentGrid();
    if (testing_support::Clickable(form.Cmd次)) form.Cmd次_Click();
  };
  if (c.stops > 0) form.Cmd順次_Click();
  if (form.Label3.Caption.get() == stop) grid = panel.CurrentGrid();  // the last stop, where the ride ends
  ASSERT_GE(grid.newest, 1);
  const auto line = static_cast<std::size_t>(grid.newest);
  const record::GridCell& x = c.horizontal ? grid.cells[0].at(line) : grid.cells.at(line)[0];
  EXPECT_EQ(x.text, std::to_string(c.stops));
}

const NewestCase kNewest[] = {
    {"upright_at_rest", false, false, 0},      {"upright_third_stop", false, false, 3},
    {"upright_masked", false, true, 7},        {"horizontal_at_rest", true, false, 0},
    {"horizontal_third_stop", true, false, 3}, {"horizontal_masked", true, true, 7},
    {"horizontal_masked_end", true, true, 25},
};
INSTANTIATE_TEST_SUITE_P(Record, Newest, testing::ValuesIn(kNewest),
                         [](const testing::TestParamInfo<NewestCase>& i) { return std::string(i.param.name); });

// A second the ride never reaches has no value to hide: its cells are empty, not a ？ that no click reveals.
TEST_F(PanelTest, TheMaskHidesNothingPastTheRidesEnd) {
  panel.Set(record::Switch::Mask, true);
  panel.Set(record::Switch::Ratio, true);
  ASSERT_TRUE(panel.Predict(300, 600));
  const record::TableGrid grid = panel.CurrentGrid();
  const std::vector<record::GridCell>& last = grid.cells.back();
  ASSERT_EQ(last[0].text, "30");
  EXPECT_EQ(last[2].text, "①600");
  for (std::size_t c : {1u, 3u}) {
    EXPECT_FALSE(last[c].masked) << c;
    EXPECT_EQ(last[c].text, "") << c;
  }
  EXPECT_TRUE(grid.cells[grid.cells.size() - 2][1].masked);  // 25 s still hidden
  EXPECT_FALSE(panel.Reveal(300));
}

// Why a prediction is refused, in the words the pupil reads, for each way out of the graph and for a 21st.
TEST_F(PanelTest, ARefusedPredictionSaysWhy) {
  const std::string offX = "x は 0 から 30 までの数で書いてください。";
  const std::string offY = "y は 0 から 600 までの数で書いてください。";
  const struct {
    std::int32_t tenths, y;
    std::optional<std::string> why;
  } cases[] = {{301, 100, offX}, {-1, 100, offX}, {100, -1, offY}, {100, 601, offY},
               {300, 600, std::nullopt}, {0, 0, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(panel.RefusalOf(c.tenths, c.y), c.why) << c.tenths << ", " << c.y;
    EXPECT_EQ(panel.Predict(c.tenths, c.y), !c.why) << c.tenths << ", " << c.y;
  }
  while (panel.Predictions().size() < static_cast<std::size_t>(record::kMostPredictions)) panel.Predict(10, 20);
  EXPECT_EQ(panel.RefusalOf(10, 20), std::string(record::TextOf(record::PanelText::PredictFull)));
}

// The horizontal table on paper: every second and every prediction with its number, in blocks that each repeat
// the row headers; upright, one piece.
TEST_F(PanelTest, ThePrintedHorizontalTableHoldsEverySecondInBlocks) {
  panel.Set(record::Switch::Mask, true);
  ASSERT_TRUE(panel.Predict(300, 600));
  ASSERT_TRUE(panel.Predict(100, 200));
  ASSERT_TRUE(panel.Predict(100, 220));
  EXPECT_EQ(panel.PrintedTables().size(), 1u);
  panel.Set(record::Switch::Horizontal, true);
  const std::vector<record::Table> blocks = panel.PrintedTables();
  ASSERT_EQ(blocks.size(), 2u);
  std::vector<std::string> xs, guesses;
  for (const record::Table& b : blocks) {
    EXPECT_EQ(b.header.front(), "時間 x（秒）");
    ASSERT_EQ(b.rows.size(), 2u);
    EXPECT_EQ(b.rows[1].front(), "y の予想");
    xs.insert(xs.end(), b.header.begin() + 1, b.header.end());
    for (std::size_t c = 1; c < b.rows[1].size(); ++c) {
      if (!b.rows[1][c].empty()) guesses.push_back(b.header[c] + ":" + b.rows[1][c]);
    }
  }
  std::vector<std::string> every;
  for (int x = 0; x <= 25; ++x) every.push_back(std::to_string(x));
  every.emplace_back("30");
  EXPECT_EQ(xs, every);
  EXPECT_EQ(guesses, (std::vector<std::string>{"10:②200　③220", "30:①600"}));
}

}  // namespace
