#!/usr/bin/env bash
# 終了, and closing the window as a window manager would, end the program at once with status 0: at rest, in the
# middle of a continuous ride (inside its busy waits) and of a stepwise ride (blocked waiting for 次).
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW=${3:?usage: $0 escalator-lesson assets close_window}

start_ride() {
  case $1 in
    rest) ;;
    continuous)
      click_box "$BOX_START"
      wait_until 5000 "the continuous ride to start" button_disabled "$BOX_START"
      sleep 1
      # Still riding: the exit request below must land inside the ride.
      button_disabled "$BOX_START" || fail "the continuous ride was over within a second"
      ;;
    stepwise)
      click_box "$BOX_STEPWISE"
      wait_until 5000 "次 to appear" box_has "$BOX_NEXT" yellow 500
      click_box "$BOX_NEXT"
      sleep 1
      ;;
  esac
}

end_by() {
  case $1 in
    exit-button) click_box "$BOX_EXIT" ;;
    window-close) "$CLOSE_WINDOW" "$WIN" ;;
  esac
}

start_x
while read -r state how; do
  log "case: $how while $state"
  restart_app
  start_ride "$state"
  start=$(now_ms)
  end_by "$how"
  expect_exit_zero_within 1000 "$start"
  # Nothing of the ride goes on: the window is gone with the process.
  if xdotool search --name Rovanel >/dev/null 2>&1; then
    sleep 0.5
    ! xdotool search --name Rovanel >/dev/null 2>&1 || fail "the window is still there after the program ended"
  fi
done <<'TABLE'
rest exit-button
continuous exit-button
stepwise exit-button
rest window-close
continuous window-close
stepwise window-close
TABLE
pass
