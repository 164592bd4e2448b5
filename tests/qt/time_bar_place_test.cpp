// Where the teacher's bar goes beside the normal window, on free areas sized from the bar's own row and column: the
// side with room, the window moved over where only the pair fits across, and never a bar over the window or off
// the area but where no place is left.
#include <QSize>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "frontends/qt/time_bar_place.h"
#include "frontends/qt/time_bar_widget.h"
#include "window/ride_status.h"
#include "tests/support/named_case.h"

namespace {

enum class Side { Below, Above, Right, Left, MovedRight, BottomEdge };

const QSize kWindow(800, 479);

struct BarCase {
  const char* name;
  // The window and the free area, from the bar's row and column sizes.
  std::function<std::pair<QRect, QRect>(QSize row, QSize column)> screen;
  Side side;
};

const BarCase kCases[] = {
    {"below_on_a_large_screen",
     [](QSize, QSize) { return std::pair{QRect({560, 300}, kWindow), QRect(0, 0, 1920, 1080)}; }, Side::Below},
    {"above_when_the_window_stands_at_the_foot",
     [](QSize row, QSize) {
       return std::pair{QRect({560, row.height() + 10}, kWindow), QRect(0, 0, 1920, row.height() + 10 + 479)};
     },
     Side::Above},
    {"a_column_right_where_no_row_fits",
     [](QSize row, QSize) { return std::pair{QRect({0, 0}, kWindow), QRect(0, 0, 1920, 479 + row.height() - 1)}; },
     Side::Right},
    {"a_column_left_of_a_window_at_the_right_edge",
     [](QSize row, QSize column) {
       return std::pair{QRect({column.width() + 40, 0}, kWindow),
                        QRect(0, 0, column.width() + 840, std::max(479 + row.height() - 1, column.height()))};
     },
     Side::Left},
    // 1920 x 1080 at a factor of 2 has this shape: the window centred, too little room on every side.
    {"the_window_moved_over_where_only_the_pair_fits_across",
     [](QSize row, QSize column) {
       const int width = 800 + column.width() + 20;
       return std::pair{QRect({10 + column.width() / 2, 0}, kWindow),
                        QRect(0, 0, width, std::max(479 + row.height() - 1, column.height()))};
     },
     Side::MovedRight},
    {"the_bottom_edge_where_not_even_the_pair_fits",
     [](QSize row, QSize column) {
       return std::pair{QRect({0, 0}, kWindow), QRect(0, 0, 800 + column.width() - 1, 479 + row.height() - 1)};
     },
     Side::BottomEdge},
    {"no_column_on_an_area_shorter_than_it",
     [](QSize row, QSize column) {
       return std::pair{QRect(0, 0, 800, column.height() - row.height()), QRect(0, 0, 1920, column.height() - 1)};
     },
     Side::BottomEdge},
    {"two_rows_below_on_a_screen_narrower_than_the_bar",
     [](QSize row, QSize) {
       return std::pair{QRect({0, 0}, QSize(row.width() - 200, 300)), QRect(0, 0, row.width() - 200, 600)};
     },
     Side::Below},
};

class BarBeside : public testing::TestWithParam<BarCase> {};

TEST_P(BarBeside, TakesTheSideWithRoom) {
  const BarCase& c = GetParam();
  ride::RideStatus status;
  binding::TimeBarWidget bar(status, [](timebar::Item, int) {});
  bar.SetVertical(false);
  const QSize row = bar.sizeHint();
  bar.SetVertical(true);
  const QSize column = bar.sizeHint();
  const auto [other, area] = c.screen(row, column);

  const binding::BarPlace place = binding::PlaceBarBeside(other, area, bar);
  const QRect window(place.otherMovedTo.value_or(other.topLeft()), other.size());
  EXPECT_TRUE(area.contains(place.rect)) << "the bar off the area";
  EXPECT_TRUE(area.contains(window)) << "the window moved off the area";
  EXPECT_EQ(place.otherMovedTo.has_value(), c.side == Side::MovedRight);
  const bool vertical = c.side == Side::Right || c.side == Side::Left || c.side == Side::MovedRight;
  EXPECT_EQ(place.vertical, vertical);
  if (c.side == Side::BottomEdge) {
    EXPECT_EQ(place.rect.bottom(), area.bottom());
    return;
  }
  EXPECT_FALSE(place.rect.intersects(window)) << "the bar over the window";
  switch (c.side) {
    case Side::Below:
      EXPECT_EQ(place.rect.top(), window.bottom() + 1);
      break;
    case Side::Above:
      EXPECT_EQ(place.rect.bottom(), window.top() - 1);
      break;
    case Side::Right:
    case Side::MovedRight:
      EXPECT_EQ(place.rect.left(), window.right() + 1);
      break;
    case Side::Left:
      EXPECT_EQ(place.rect.right(), window.left() - 1);
      break;
    case Side::BottomEdge:
      break;
  }
  // A row as wide as it needs, or as the area where that is narrower, in as many rows as that takes.
  if (!vertical) {
    const QSize wrapped(area.width(), bar.heightForWidth(area.width()));
    EXPECT_EQ(place.rect.size(), row.width() <= area.width() ? row : wrapped);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BarBeside, testing::ValuesIn(kCases), kCaseName);

}  // namespace
