// The window and the panel laid out together: the projector's floor, the Chromebook's scale, the upright screen,
// 大きく and the strip's room, as screens a class has.
#include "record/panel_layout.h"

#include <gtest/gtest.h>

namespace {

struct Screen {
  const char* name;
  double width, height;
  bool large;
  double strip;
  double leastScale;  // the window's scale at least
  double leastText;   // px
};

const Screen kScreens[] = {
    {"projector_1024x768", 1024, 768, false, 0, 0.7, 18},
    {"projector_1024x768_large", 1024, 768, true, 0, 0, 18 * 1.25},
    {"chromebook_1366x768", 1366, 768, false, 0, 0.7, 18},
    {"chromebook_with_a_strip", 1366, 768, false, 56, 0.7, 18},
    {"full_hd", 1920, 1080, false, 0, 1.2, 18},
    {"ipad_upright", 768, 1024, false, 0, 0.9, 18},
    {"phone_landscape", 740, 360, false, 0, 0.5, 18 * 360 / 768.0},
};

class Layout : public testing::TestWithParam<Screen> {};

TEST_P(Layout, FitsAndReadsAsLargeAsTheTime) {
  const Screen& s = GetParam();
  const record::PanelLayout l = record::LayOut(s.width, s.height, s.large, s.strip);
  EXPECT_GE(l.stageScale, s.leastScale);
  EXPECT_GE(l.textPx, s.leastText - 1e-9);
  EXPECT_GE(l.textPx, record::TimeDisplayPx() * l.stageScale - 1e-9) << "smaller than the time display";
  EXPECT_DOUBLE_EQ(l.stage.width, 800 * l.stageScale);
  EXPECT_DOUBLE_EQ(l.stage.height, 479 * l.stageScale);
  // The strip, the window and the panel side by side (or the panel below), each whole and on the screen.
  EXPECT_EQ(l.below, s.width < s.height);
  EXPECT_GE(l.stage.left, s.strip);
  EXPECT_LE(l.stage.left + l.stage.width, s.width + 1e-9);
  EXPECT_LE(l.stage.top + l.stage.height, s.height + 1e-9);
  if (l.below) {
    EXPECT_NEAR(l.panel.top, l.stage.top + l.stage.height, 1e-9);
    EXPECT_NEAR(l.panel.top + l.panel.height, s.height, 1e-9);
  } else {
    EXPECT_NEAR(l.panel.left, l.stage.left + l.stage.width, 1e-9);
    EXPECT_NEAR(l.panel.left + l.panel.width, s.width, 1e-9);
  }
  EXPECT_DOUBLE_EQ(l.strip.width, s.strip);
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& i) { return std::string(i.param.name); });

// 大きく gives the panel more of the screen and larger text; the window is what gets smaller.
TEST(Layout, LargerTakesRoomFromTheWindow) {
  const record::PanelLayout normal = record::LayOut(1024, 768, false);
  const record::PanelLayout large = record::LayOut(1024, 768, true);
  EXPECT_GT(large.panel.width, normal.panel.width);
  EXPECT_GT(large.textPx, normal.textPx);
  EXPECT_LT(large.stageScale, normal.stageScale);
}

}  // namespace
