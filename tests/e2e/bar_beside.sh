#!/usr/bin/env bash
# The teacher's bar beside the lesson under a window manager, on a 1920 × 1080 screen at QT_SCALE_FACTOR 2 (960 × 540
# there): the window at its own size, centred, leaves the bar room on no side, so it moves over and the bar stands in
# a column right of it, the two frames wholly on the screen and apart; 終了 works where the moved window draws it.
E2E_SCREEN=1920x1080
source "$(dirname "$0")/lib.sh"

start_x
start_wm
start_scaled_app 2

# The bar a column (taller than wide) right of the window, frames and all, both wholly on the screen.
column_right_of_window() {
  local wx ww bx bw bh
  read -r wx _ ww _ <<<"$(frame_geometry "$WIN")"
  read -r bx _ bw bh <<<"$(frame_geometry "$BAR")"
  frame_on_screen "$WIN" && frame_on_screen "$BAR" && ((bx >= wx + ww && bh > bw))
}
wait_until 5000 "the bar in a column right of the window, both wholly on the screen" column_right_of_window
read -r x y w h <<<"$(window_geometry "$WIN")"
((w == 1600 && h == 958)) || fail "the window is ${w}x$h, not its own size at factor 2"
log "the window at $(frame_geometry "$WIN"), the bar at $(frame_geometry "$BAR") (frames)"

sleep 0.5
start=$(now_ms)
xdotool mousemove --sync $((x + 756 * 2)) $((y + 452 * 2)) click 1
expect_exit_zero_within 1000 "$start"
pass
