#!/usr/bin/env bash
# The keyboard alone through a stepwise ride: Tab to １秒毎スタート and Space start it; at every stop 次 has the
# focus, so Space and Enter step the ride; Tab and Space at a stop do not end the lesson; the first ride and a
# later one behave alike.
source "$(dirname "$0")/lib.sh"

# Presses a key at a stop and waits until the ride has moved on by one second.
step_with() {
  local key=$1 what=$2 before
  before=$(time_crop)
  press_key "$key"
  wait_until 10000 "$what to step the ride" time_changed_from "$before"
  app_running || fail "$what ended the program"
}

start_x
start_app
xdotool mousemove --sync 2 2  # the pointer stays outside the window

# From スタート, focused at opening: 終了, H, -H, then １秒毎スタート (the labels take no focus).
for _ in 1 2 3 4; do press_key Tab; done
press_key space
wait_until 5000 "Space on １秒毎スタート to start the stepwise ride" next_shown
sleep 0.3
log "first ride started from the keyboard"

for n in $(seq 24); do
  if ((n == 5)); then
    # Tab at a stop goes on to the W box; Space there ticks it; the lesson goes on. Shift+Tab comes back to 次.
    press_key Tab
    press_key space
    sleep 0.5
    app_running || fail "Tab and Space at a stop ended the lesson"
    next_shown || fail "Tab and Space at a stop changed more than the W box"
    press_key shift+Tab
  fi
  if ((n % 2)); then step_with space "Space at stop $n"; else step_with Return "Enter at stop $n"; fi
done
wait_until 5000 "次 to disappear after 24 presses" next_gone
wait_until 5000 "the start buttons to be enabled" button_enabled "$BOX_STEPWISE"
log "first ride stepped to its end by 24 keys"

# The focus is back on １秒毎スタート: Space re-arms, Space starts the next ride, which waits with 次 focused too.
press_key space
wait_until 5000 "Space after the ride to re-arm" box_has "$TIME_INSIDE" lightcyan $((69 * 29))
press_key space
wait_until 5000 "Space to start the second stepwise ride" next_shown
sleep 0.3
for n in 1 2 3; do step_with space "Space at stop $n of the second ride"; done
log "second ride steps by Space as the first did"

start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
