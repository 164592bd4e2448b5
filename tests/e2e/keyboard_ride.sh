#!/usr/bin/env bash
# The keyboard alone: Space on the start button, focused at opening, starts the ride; Space and Enter during the
# ride neither end the program nor disturb the ride (the focus is not on 終了); afterwards the focus is back on
# スタート: Space re-arms, Enter starts a continuous ride again.
source "$(dirname "$0")/lib.sh"

next_absent() { box_lacks "$BOX_NEXT" yellow; }

start_x
start_app
# The pointer rests outside the window, so nothing but the keyboard focus decides where keys go.
xdotool mousemove --sync 2 2

press_key space
wait_until 5000 "Space to start the ride" button_disabled "$BOX_START"
next_absent || fail "Space started a stepwise ride: the focus was not on スタート"
log "ride started by Space"

while read -r key; do
  sleep 0.5
  press_key "$key"
  sleep 0.5
  app_running || fail "$key during the ride ended the program"
  button_disabled "$BOX_START" || fail "the ride was over before $key could be tested during it"
  log "$key during the ride: still riding"
done <<'KEYS'
space
Return
KEYS

wait_until 60000 "the end of the ride" button_enabled "$BOX_START"
sleep 0.3
end=$(shot end)
expect_time_shown "$end"
expect_rider_at_end "$end" "$RIDER_REST"
app_running || fail "the program ended with the ride"
log "ride over"

press_key space
wait_until 5000 "Space after the ride to re-arm" box_has "$TIME_INSIDE" lightcyan $((69 * 29))
expect_rider_at_rest "$(shot rearmed)"
log "re-armed by Space"

press_key Return
wait_until 5000 "Enter to start the ride again" button_disabled "$BOX_START"
next_absent || fail "Enter started a stepwise ride: the focus was not back on スタート"
log "ride started again by Enter"

start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
