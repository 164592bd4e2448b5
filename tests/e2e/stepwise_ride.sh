#!/usr/bin/env bash
# A stepwise ride with "H" and "-H" ticked: 次 appears at second 1, each click advances one second, exactly 24
# clicks finish the ride; then 次 is gone, the lines and the rider stand at the end, and the next press re-arms.
source "$(dirname "$0")/lib.sh"

start_x
start_app
first=$(shot first)

click_box "$BOX_H"
click_box "$BOX_MINUS_H"
click_box "$BOX_STEPWISE"
wait_until 5000 "次 to appear" next_shown
sleep 0.3
at1=$(shot second1)
# Second 1: pose 2 at (271, 292); its columns 13 to 18 lie under the upright green line at x 287.
picture_part "$E2E_ASSETS/hito2.jpg" "19 0 31 64" "$E2E_TMP/pose2-right.png"
expect_picture_at "$at1" "290 292 31 64" "$E2E_TMP/pose2-right.png" "the rider at second 1"
button_disabled "$BOX_START" || fail "スタート stays enabled during the stepwise ride"
button_disabled "$BOX_STEPWISE" || fail "１秒毎スタート stays enabled during the stepwise ride"
expect_time_shown "$at1"
log "waiting at second 1"

# Each click is sent only once the previous step is on screen: two clicks in one pass would release one step.
for click in $(seq 24); do
  before=$(time_crop)
  ((click < 24)) || log "clicks 1 to 23 each advanced one second; 次 still shown"
  next_shown || fail "次 is not shown before click $click"
  click_box "$BOX_NEXT"
  wait_until 10000 "the time display to change after click $click" time_changed_from "$before"
done
wait_until 5000 "次 to disappear after the 24th click" next_gone
log "次 gone after 24 clicks"
wait_until 5000 "the start buttons to be enabled" button_enabled "$BOX_START"
button_enabled "$BOX_STEPWISE" || fail "１秒毎スタート is not enabled after the ride"
sleep 0.3
end=$(shot end)
next_gone || fail "次 came back after the ride"
# Line1 (height risen, magenta) upright at x 694.96 from the ground, y 414.67, up to 227.1.
expect_all "$end" "693 232 3 180" magenta "the height risen"
expect_none "$end" "688 212 14 12" magenta "the height risen reaches above y 224"
# Line3 (reference, cyan) level with the top landing, y 223.33, from x 260 to 733.33.
expect_all "$end" "262 222 425 3" cyan "the top landing's level"
expect_none "$end" "240 218 18 10" cyan "the top landing's level reaches left of x 259"
# Line2 (height to go, green) has shrunk to the mark: no green above the mark.
expect_none "$end" "688 200 14 21" green "the height still to go is drawn after the ride"
expect_rest_bars_gone "$end"
expect_time_shown "$end"
expect_rider_at_end "$end" "$RIDER_REST"
expect_captions_changed "$first" "$end" "after the ride"
log "end of ride checked"

# The next press of １秒毎 re-arms.
press_to_rearm "$BOX_STEPWISE" "$first"

start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
