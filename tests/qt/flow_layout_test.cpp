// The wrapping rows of the panel and the control bar: where each item goes at a given width, and the height that
// takes, so that a caption is never squeezed nor a row lost below the widget.
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "frontends/qt/flow_layout.h"
#include "tests/support/named_case.h"

namespace {

struct FlowCase {
  const char* name;
  int width;
  bool centred;
  bool column;
  std::vector<QPoint> places;  // of the three 50 × 20 items
  int height;                  // heightForWidth(width)
};

// Three items of 50 × 20, 4 px apart, no margins: one row is 158 px wide.
const FlowCase kFlows[] = {
    {"one_row_at_exactly_its_hint_width", 158, false, false, {{0, 0}, {54, 0}, {108, 0}}, 20},
    {"a_pixel_less_wraps_the_last", 157, false, false, {{0, 0}, {54, 0}, {0, 24}}, 44},
    {"one_a_row_where_two_do_not_fit", 103, false, false, {{0, 0}, {0, 24}, {0, 48}}, 68},
    {"centred_rows", 200, true, false, {{21, 0}, {75, 0}, {129, 0}}, 20},
    {"centred_second_row", 120, true, false, {{8, 0}, {62, 0}, {35, 24}}, 44},
    {"a_column_centres_items_that_do_not_grow", 100, false, true, {{25, 0}, {25, 24}, {25, 48}}, 68},
};

class Flow : public testing::TestWithParam<FlowCase> {};

TEST_P(Flow, PlacesAndHeight) {
  const FlowCase& c = GetParam();
  QWidget parent;
  auto* flow = new binding::FlowLayout(&parent);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setSpacing(4);
  flow->SetCentred(c.centred);
  flow->SetColumn(c.column);
  std::vector<QWidget*> items;
  for (int i = 0; i < 3; ++i) {
    auto* item = new QWidget(&parent);
    item->setFixedSize(50, 20);
    flow->addWidget(item);
    items.push_back(item);
  }
  EXPECT_EQ(flow->sizeHint(), c.column ? QSize(50, 68) : QSize(158, 20));
  EXPECT_EQ(flow->minimumSize(), QSize(50, 20));
  EXPECT_EQ(flow->heightForWidth(c.width), c.height);
  flow->setGeometry(QRect(0, 0, c.width, c.height));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->geometry(), QRect(c.places[i], QSize(50, 20))) << "item " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, Flow, testing::ValuesIn(kFlows), kCaseName);

// A hidden item takes no room: the rest close up.
TEST(FlowLayout, HiddenItemsTakeNoRoom) {
  QWidget parent;
  auto* flow = new binding::FlowLayout(&parent);
  flow->setContentsMargins(2, 3, 2, 3);
  flow->setSpacing(4);
  auto* first = new QWidget(&parent);
  auto* hidden = new QWidget(&parent);
  auto* last = new QWidget(&parent);
  for (QWidget* item : {first, hidden, last}) {
    item->setFixedSize(50, 20);
    flow->addWidget(item);
  }
  hidden->hide();
  EXPECT_EQ(flow->sizeHint(), QSize(108, 26));
  flow->setGeometry(QRect(0, 0, 108, 26));
  EXPECT_EQ(last->geometry(), QRect(56, 3, 50, 20));
}

}  // namespace
