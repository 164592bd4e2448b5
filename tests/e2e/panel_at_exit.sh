#!/usr/bin/env bash
# F2 around 終了: with the 表とグラフ window open, with F2 and 終了 in one batch of events (either way round), with F2
# held down, at rest and in the middle of a continuous ride, 終了 ends the program at once with status 0 and leaves
# no window of it on the screen.
E2E_SCREEN=1920x1080
source "$(dirname "$0")/lib.sh"

panel_shown() { xdotool search --onlyvisible --name '^表とグラフ$' >/dev/null 2>&1; }
# The top-level windows on the screen, mapped or not: the program's are among them while it runs.
top_windows() { xwininfo -root -children | awk '/^ +0x/ {print $1}' | sort; }
windows_as_before() { [[ "$(top_windows)" == "$BEFORE" ]]; }

# The lesson window where it is now: opening the panel may have moved it over to make room.
follow_window() { read -r ORIGIN_X ORIGIN_Y _ _ <<<"$(window_geometry "$WIN")"; }

# The pointer over 終了, without a click yet (mousemove --sync waits for a motion, which never comes when the
# pointer is already there).
point_at_exit() {
  local x y X Y
  read -r x y <<<"$(box_centre "$BOX_EXIT")"
  x=$((ORIGIN_X + x)) y=$((ORIGIN_Y + y))
  eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
  [[ "$X" == "$x" && "$Y" == "$y" ]] || xdotool mousemove --sync "$x" "$y"
}

# The gestures sent while the program is held still, so that it finds them all waiting when it goes on: one batch of
# events, each aimed where the window was when it was sent.
in_one_batch() {
  kill -STOP "$APP_PID"
  xdotool "$@" || { kill -CONT "$APP_PID"; fail "xdotool $*"; }
  kill -CONT "$APP_PID"
}

start_ride() {
  [[ $1 == continuous ]] || return 0
  click_box "$BOX_START"
  wait_until 5000 "the continuous ride to start" button_disabled "$BOX_START"
}

start_x
BEFORE=$(top_windows)
while read -r state how; do
  log "case: $how, $state"
  restart_app
  start_ride "$state"
  case $how in
    panel-open)
      press_key F2
      wait_until 5000 "the panel to open" panel_shown
      follow_window
      point_at_exit
      start=$(now_ms)
      xdotool click 1
      ;;
    f2-then-exit)
      point_at_exit
      start=$(now_ms)
      in_one_batch key F2 click 1
      ;;
    exit-then-f2)
      point_at_exit
      start=$(now_ms)
      in_one_batch click 1 key F2
      ;;
    f2-held)
      xdotool keydown F2
      wait_until 5000 "the panel to open" panel_shown
      follow_window
      point_at_exit
      start=$(now_ms)
      xdotool click 1
      ;;
  esac
  expect_exit_zero_within 1000 "$start"
  if [[ $how == f2-held ]]; then xdotool keyup F2; fi
  # Nothing of the program is left: the screen has the windows it had before the program started, and no other.
  wait_until 2000 "the program's windows to go" windows_as_before
  ! panel_shown || fail "the 表とグラフ window is still there after 終了"
done <<'TABLE'
rest panel-open
rest f2-then-exit
rest exit-then-f2
rest f2-held
continuous panel-open
continuous f2-then-exit
continuous exit-then-f2
TABLE
pass
