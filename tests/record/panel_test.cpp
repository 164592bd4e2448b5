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
  EXPECT_EQ(captions, (std::vector<std::string>{"直線", "式", "y ÷ x の値", "x × y の値", "y の変化の割合"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"line", "formula", "ratio", "product", "rate"}));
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

TEST_F(PanelTest, AClickOnThePlotIsAPrediction) {
  const record::Graph g = panel.CurrentGraph();
  EXPECT_FALSE(panel.ClickGraph({g.plot.left - 100, g.plot.bottom}));
  ASSERT_TRUE(panel.ClickGraph(record::PlaceOf(g.plot, g.yMax, 7, 300)));
  ASSERT_TRUE(panel.CurrentGraph().prediction);
  EXPECT_EQ(panel.CurrentGraph().prediction->y, 300);
}

}  // namespace
