// A lesson window at rest with a scripted toolkit, and what a finished ride must leave behind.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "ride/ride_math.h"
#include "tests/support/scripted_toolkit.h"

namespace testing_support {

class RideFixture : public testing::Test {
 protected:
  RideFixture() { form.Form_Load(); }

  // Presses Next whenever the learner could during a stepwise wait; returns the number of presses.
  int PlayStepwise() {
    int presses = 0;
    toolkit.onPass = [&] {
      if (Clickable(form.Cmd次)) {
        ++presses;
        form.Cmd次_Click();
      }
    };
    form.Cmd順次_Click();
    toolkit.onPass = nullptr;
    return presses;
  }

  void ExpectFinished() {
    for (const toolkit::Image& image : form.hito) {
      EXPECT_EQ(image.Left.get(), 10070.0f);
      EXPECT_EQ(image.Top.get(), 1673.0f);
    }
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(form.hito[i].Visible.get(), i == 5 ? toolkit::kTrue : toolkit::kFalse);
    EXPECT_EQ(form.Label3.Caption.get(), " 25 ");
    EXPECT_EQ(form.Cmdスタート.Caption.get(), "もう１度");
    EXPECT_EQ(form.Cmd順次.Caption.get(), "１秒毎　もう１度");
    EXPECT_EQ(form.Cmdスタート.Enabled.get(), toolkit::kTrue);
    EXPECT_EQ(form.Cmd順次.Enabled.get(), toolkit::kTrue);
    EXPECT_EQ(form.Cmd次.Visible.get(), toolkit::kFalse);
  }

  void ExpectAtRest() {
    for (const toolkit::Image& image : form.hito) {
      EXPECT_EQ(image.Left.get(), 3700.0f);
      EXPECT_EQ(image.Top.get(), 4500.0f);
    }
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(form.hito[i].Visible.get(), i == 0 ? toolkit::kTrue : toolkit::kFalse);
    EXPECT_EQ(form.Cmdスタート.Caption.get(), "スタート");
    EXPECT_EQ(form.Cmd順次.Caption.get(), "１秒毎スタート");
    EXPECT_EQ(form.Cmdスタート.Enabled.get(), toolkit::kTrue);
    EXPECT_EQ(form.Cmd順次.Enabled.get(), toolkit::kTrue);
    EXPECT_EQ(form.Cmd次.Visible.get(), toolkit::kFalse);
  }

  // Every end of the three lines, and both number boxes with their names, as the rest state has them.
  void ExpectLinesAndBoxesAtRest() {
    const std::pair<const toolkit::Line*, float> lines[] = {{&form.Line1, 6480}, {&form.Line2, 6720}, {&form.Line3, 6960}};
    for (const auto& [line, y] : lines) {
      EXPECT_EQ(line->X1.get(), 9720.0f);
      EXPECT_EQ(line->Y1.get(), y);
      EXPECT_EQ(line->X2.get(), 10560.0f);
      EXPECT_EQ(line->Y2.get(), y);
    }
    EXPECT_EQ(form.Text1[0].Left.get(), 4200.0f);
    EXPECT_EQ(form.Text1[0].Top.get(), 6720.0f);
    EXPECT_EQ(form.Text1[0].Height.get(), 375.0f);
    EXPECT_EQ(form.Text1[0].Text.get(), "数Ｈ");
    EXPECT_EQ(form.Text1[1].Left.get(), 5040.0f);
    EXPECT_EQ(form.Text1[1].Top.get(), 6720.0f);
    EXPECT_EQ(form.Text1[1].Height.get(), 375.0f);
    EXPECT_EQ(form.Text1[1].Text.get(), "数-Ｈ");
  }

  ScriptedToolkit toolkit;
  Form1 form{toolkit};
};

}  // namespace testing_support
