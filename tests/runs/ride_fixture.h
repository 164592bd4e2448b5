// A lesson window at rest with a scripted toolkit, and what a finished ride must leave behind.
#pragma once

#include <gtest/gtest.h>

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

  ScriptedToolkit toolkit;
  Form1 form{toolkit};
};

}  // namespace testing_support
