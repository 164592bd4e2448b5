// A window placed beside another by its client area, grown by its own frame on the facing side: the two frames meet
// and never overlap, on each side, whatever the frame's sides are.
#include <QRect>
#include <gtest/gtest.h>

#include "frontends/qt/frame.h"
#include "tests/support/named_case.h"

namespace {

struct SideCase {
  const char* name;
  QMargins frame;  // left, title bar, right, bottom border
};

const SideCase kFrames[] = {
    {"openbox_tool_window", {1, 20, 1, 5}},
    {"thick_left_border", {8, 24, 2, 2}},
    {"no_window_manager", {0, 0, 0, 0}},
};

class FacingFrame : public testing::TestWithParam<SideCase> {};

TEST_P(FacingFrame, FramesMeetOnEverySide) {
  const QMargins frame = GetParam().frame;
  const QRect other(300, 200, 802, 500);  // the lesson's frame
  const QRect room = binding::GrownByFacingFrame(other, frame);
  const QSize client(732, 48);
  // Client areas just outside the room, below, above, right and left of it.
  const QRect below(QPoint(room.left(), room.bottom() + 1), client);
  const QRect above(QPoint(room.left(), room.top() - client.height()), client);
  const QRect right(QPoint(room.right() + 1, room.top()), client);
  const QRect left(QPoint(room.left() - client.width(), room.top()), client);
  EXPECT_EQ(below.marginsAdded(frame).top(), other.bottom() + 1);
  EXPECT_EQ(above.marginsAdded(frame).bottom(), other.top() - 1);
  EXPECT_EQ(right.marginsAdded(frame).left(), other.right() + 1);
  EXPECT_EQ(left.marginsAdded(frame).right(), other.left() - 1);
}

INSTANTIATE_TEST_SUITE_P(Window, FacingFrame, testing::ValuesIn(kFrames), kCaseName);

}  // namespace
