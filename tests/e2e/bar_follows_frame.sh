#!/usr/bin/env bash
# The teacher's bar follows the frames the window manager gives: a frame's size may change after the windows were
# placed (a taller title bar, a theme changed), told only by a property of the window. Here the property is rewritten
# as such a window manager would: the bar moves so that its frame stays below the lesson's, neither over it nor off
# the screen.
source "$(dirname "$0")/lib.sh"

start_x
start_wm
start_scaled_app 1

bar_client_y() { read -r _ y _ _ <<<"$(window_geometry "$BAR")" && echo "$y"; }
# The extents of a window's frame rewritten: left, right, top, bottom.
reframe() { xprop -id "$1" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$2"; }
moved_from() { [[ "$(bar_client_y)" != "$1" ]]; }

wait_until 5000 "the bar below the window" bar_below_window
log "the window at $(frame_geometry "$WIN"), the bar at $(frame_geometry "$BAR") (frames)"

# The bar's own title bar taller.
before=$(bar_client_y)
reframe "$BAR" "1, 1, 40, 5"
wait_until 5000 "the bar to move for its taller frame" moved_from "$before"
wait_until 5000 "the bar's taller frame below the window" bar_below_window
log "a taller frame of the bar: the bar at $(frame_geometry "$BAR")"

# The lesson window's frame deeper below it.
before=$(bar_client_y)
reframe "$WIN" "1, 1, 20, 16"
wait_until 5000 "the bar to move for the window's deeper frame" moved_from "$before"
wait_until 5000 "the bar below the window's deeper frame" bar_below_window
log "a deeper frame of the window: the bar at $(frame_geometry "$BAR")"
pass
