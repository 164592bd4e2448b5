#!/usr/bin/env bash
# The real program opens the lesson window, titled, sized, centred and laid out, and 終了 ends it at once.
source "$(dirname "$0")/lib.sh"

start_x
start_app

title=$(xdotool getwindowname "$WIN")
[[ "$title" == "２つの数量の関係の調べ方 (Rovanel)" ]] || fail "window title is '$title'"

read -r _ _ w h <<<"$(window_geometry "$WIN")"
size="${w}x$h"
[[ "$size" == "${CLIENT_W}x${CLIENT_H}" ]] || fail "client area is $size"

# A fixed size: the minimum and the maximum the window asks for are both its size.
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
grep -q "minimum size: $CLIENT_W by $CLIENT_H" <<<"$hints" || fail "no minimum size of ${CLIENT_W}x${CLIENT_H}: $hints"
grep -q "maximum size: $CLIENT_W by $CLIENT_H" <<<"$hints" || fail "no maximum size of ${CLIENT_W}x${CLIENT_H}: $hints"

# Centred on the screen (no window manager, so no frame).
((2 * ORIGIN_X - (SCREEN_W - CLIENT_W) >= -2 && 2 * ORIGIN_X - (SCREEN_W - CLIENT_W) <= 2)) ||
  fail "window left edge $ORIGIN_X is not centred on a $SCREEN_W wide screen"
((2 * ORIGIN_Y - (SCREEN_H - CLIENT_H) >= -2 && 2 * ORIGIN_Y - (SCREEN_H - CLIENT_H) <= 2)) ||
  fail "window top edge $ORIGIN_Y is not centred on a $SCREEN_H high screen"

# The controls at their places: thin strips inside each one that only its own colour fills.
file=$(shot open)
while read -r what colour box; do
  expect_all "$file" "$box" "$colour" "$what"
done <<'TABLE'
スタート-face lightorange 10 10 117 2
スタート-bottom lightorange 10 46 117 1
１秒毎スタート-face yellow 10 58 117 2
１秒毎スタート-bottom yellow 10 94 117 1
終了-face lightcyan 722 434 69 2
終了-bottom lightcyan 722 470 69 1
W-top teal 8 424 57 3
-W-top teal 64 424 73 3
H-top teal 152 424 57 3
-H-top teal 208 424 73 3
数値ＯＮ／ＯＦＦ-top teal 280 424 113 3
L-top teal 408 424 57 3
-L-top teal 464 424 73 3
TABLE
# Just outside the first and the last control, nothing of their colours.
expect_none "$file" "8 50 121 5" lightorange "the start button reaches below y 49"
expect_none "$file" "793 432 7 41" lightcyan "the exit button reaches right of x 792"
expect_time_empty "$file"
expect_rest_bars "$file"
expect_none "$file" "$BOX_NEXT" yellow "次 is shown before any ride"
expect_rider_at_rest "$file"

start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
