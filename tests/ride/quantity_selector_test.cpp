// The quantity selector keeps at most one pair ticked, whatever the learner clicks.
#include "ride/quantity_selector.h"

#include <gtest/gtest.h>

#include "tests/support/named_case.h"

#include <array>
#include <string>

#include "tests/support/scripted_toolkit.h"

namespace {

using testing_support::ClickCheck;
using testing_support::ScriptedToolkit;

using Ticks = std::array<int, 6>;

Ticks Read(const Form1& form) {
  Ticks t{};
  for (std::size_t i = 0; i < 6; ++i) t[i] = form.Check[i].Value;
  return t;
}

// The six boxes before and after one click on the box with the given index.
struct SelectorCase {
  const char* name;
  Ticks before;
  int click;
  Ticks after;
};

class QuantitySelector : public testing::TestWithParam<SelectorCase> {};

TEST_P(QuantitySelector, ClearsTheOtherPairsOnly) {
  ScriptedToolkit toolkit;
  Form1 form(toolkit);
  const SelectorCase& c = GetParam();
  // Values set this way raise no Click, so the starting state stands as written, even one the
  // learner could not reach by clicking.
  for (std::size_t i = 0; i < 6; ++i) form.Check[i].Value = static_cast<std::int16_t>(c.before[i]);
  ClickCheck(form, c.click);
  EXPECT_EQ(Read(form), c.after);
}

// The pairs are boxes 0 and 1, 2 and 3, 4 and 5. A click turns its box over and clears the four
// boxes of the other pairs, but leaves the partner. This holds for unticking as well: the last
// case clears box 2 although box 0 ends unticked.
INSTANTIATE_TEST_SUITE_P(
    Clicks, QuantitySelector,
    testing::Values(
        SelectorCase{"first_tick_changes_nothing_else", {0, 0, 0, 0, 0, 0}, 3, {0, 0, 0, 1, 0, 0}},
        SelectorCase{"H_replaces_W", {1, 0, 0, 0, 0, 0}, 2, {0, 0, 1, 0, 0, 0}},
        SelectorCase{"L_replaces_H_pair", {0, 0, 1, 1, 0, 0}, 4, {0, 0, 0, 0, 1, 0}},
        SelectorCase{"minus_L_replaces_W_pair", {1, 1, 0, 0, 0, 0}, 5, {0, 0, 0, 0, 0, 1}},
        SelectorCase{"W_replaces_L", {0, 0, 0, 0, 1, 0}, 0, {1, 0, 0, 0, 0, 0}},
        SelectorCase{"partner_minus_W_keeps_W", {1, 0, 0, 0, 0, 0}, 1, {1, 1, 0, 0, 0, 0}},
        SelectorCase{"partner_H_keeps_minus_H", {0, 0, 0, 1, 0, 0}, 2, {0, 0, 1, 1, 0, 0}},
        SelectorCase{"untick_keeps_partner", {0, 0, 0, 0, 1, 1}, 4, {0, 0, 0, 0, 0, 1}},
        // Boxes set by the program raise no Click, so two pairs can stand before a click.
        SelectorCase{"untick_clears_other_pairs_too", {1, 0, 1, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0}}),
    kCaseName);

// Two different pairs are ticked, so if a bad index were taken for some pair, at least one tick
// would disappear. Both sides of the range 0 to 5 are tried.
TEST(QuantitySelectorIndex, OutOfRangeChangesNothing) {
  ScriptedToolkit toolkit;
  Form1 form(toolkit);
  form.Check[0].Value = 1;
  form.Check[2].Value = 1;
  ride::ClearOtherPairs(form.Check, 6);
  ride::ClearOtherPairs(form.Check, -1);
  EXPECT_EQ(Read(form), (Ticks{1, 0, 1, 0, 0, 0}));
}

}  // namespace
