#!/usr/bin/env bash
# A continuous ride with "W" and "-W" ticked, started by mouse: the lines during and after it, the rider's end
# place, the captions after it, the re-arm by the next press and the ride after that.
source "$(dirname "$0")/lib.sh"

# Mid-ride, the covered part (magenta) and the part to go (green) share one row and meet at a point of the slope:
# the row the mark's height gives for the counter the meeting point's x gives. Prints what is wrong, if anything.
lines_meet_on_slope() {
  local file=$1 rows row
  rows=$(pixels "$file" "450 100 1 320" | awk "$COLOUR_AWK"' is("magenta", $3, $4, $5) || is("green", $3, $4, $5) { print $2 }')
  [[ -n "$rows" ]] || { echo "no horizontal line crosses x 450"; return 1; }
  row=$(awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }' <<<"$rows")
  pixels "$file" "280 $row 411 1" | awk -v row="$row" "$COLOUR_AWK"'
    function halfeven(x,  d, f) { d = int(x); f = x - d; if (f < 0.5) return d; if (f > 0.5) return d + 1; return (d % 2 == 0) ? d : d + 1 }
    function offset(s,  o) { o = 0; if (s >= 1) o += 40; if (s >= 5) o -= 10; if (s >= 10) o += 10; if (s >= 15) o += 20; if (s >= 20) o -= 15; if (s == 25) o += 25; return o }
    function marky(c,  s, top) { s = halfeven(int((c - 382) / 2.5) / 10); top = halfeven(-63 * 10 * c / 138 + 6200 + offset(s)); return (top * 1.02 + 1650) / 15 }
    {
      if (is("magenta", $3, $4, $5)) k = "m"; else if (is("green", $3, $4, $5)) k = "g"; else k = "-"
      if (k == "-") { if (!gaps++) first_gap = $1; next }
      if (k == "m" && seen_green) { if (!late++) first_late = $1; next }
      if (k == "g" && !seen_green) { seen_green = 1; meet = $1 }
      if (k == "m") magentas++
    }
    END {
      if (gaps) { printf "row %d: %d pixels of neither line, the first at x %d\n", row, gaps, first_gap; exit 1 }
      if (late) { printf "row %d: %d magenta pixels right of green, the first at x %d\n", row, late, first_late; exit 1 }
      if (!magentas || !seen_green) { print "row " row ": only one colour (no ride in progress?)"; exit 1 }
      c0 = int((meet * 15 / 1.02 - 150) / 10)
      for (c = c0 - 3; c <= c0 + 3; c++) if ((row + 0.5 - marky(c)) ^ 2 <= 4) exit 0
      printf "row %d: lines meet at x %d, where the mark would be at y %.1f\n", row, meet, marky(c0)
      exit 1
    }'
}

start_x
start_app
first=$(shot first)

click_box "$BOX_W"
click_box "$BOX_MINUS_W"
click_box "$BOX_START"
wait_until 5000 "the ride to start (start buttons disabled)" button_disabled "$BOX_START"
log "ride started"
button_disabled "$BOX_STEPWISE" || fail "１秒毎スタート stays enabled during the ride"
expect_none "$(shot)" "$BOX_NEXT" yellow "次 is shown during a continuous ride"

sleep 2
# A screenshot may catch a repaint half flushed; one good frame of three suffices, a wrong drawing fails all.
verdict=""
for attempt in 1 2 3; do
  mid=$(shot mid)
  if verdict=$(lines_meet_on_slope "$mid"); then
    verdict=ok
    break
  fi
  log "mid-ride attempt $attempt: $verdict"
  sleep 0.3
done
[[ "$verdict" == ok ]] || fail "mid-ride lines: $verdict"
log "mid-ride lines checked"
expect_time_shown "$mid"
# In the same picture, taken 2 s or more after the start: read afresh after the (on a loaded machine slow) check,
# the button would tell the machine's load, not the ride's pace, which the benchmark holds to its 6.26 s.
expect_none "$mid" "$(inner_box "$BOX_START")" dark "the ride was over at the mid-ride picture; the frames went too fast"

wait_until 60000 "the end of the ride (start buttons enabled)" button_enabled "$BOX_START"
log "ride over"
sleep 0.3
end=$(shot end)
button_enabled "$BOX_STEPWISE" || fail "１秒毎スタート is not enabled after the ride"
# Line1 (covered, magenta) from the foot's vertical to the mark at x 694.96, y 223.76.
expect_all "$end" "276 222 417 3" magenta "the covered width at the mark's height"
expect_none "$end" "698 218 30 12" magenta "the covered width runs past the mark"
expect_none "$end" "276 200 417 18" magenta "magenta above the mark's row"
# Line3 (reference, cyan) upright at x 273.33 from y 414.67 up to 200.
expect_all "$end" "272 202 3 17" cyan "the reference line above the width"
expect_all "$end" "272 228 3 185" cyan "the reference line below the width"
expect_none "$end" "262 190 22 8" cyan "the reference line reaches above y 200"
expect_none "$end" "262 417 22 6" cyan "the reference line reaches below y 415"
# Line2 (to go, green) has shrunk to the mark: nothing green is left along the row nor at its rest place.
expect_none "$end" "276 218 460 12" green "the width still to go is drawn after the ride"
expect_rest_bars_gone "$end"
expect_time_shown "$end"
expect_rider_at_end "$end" "247 300 22 64"
# The captions change ("もう１度", "１秒毎　もう１度"): seen as changed pixels of the enabled captions.
expect_captions_changed "$first" "$end" "after the ride"

log "end of ride checked"

# The next press re-arms; the press after that rides again.
press_to_rearm "$BOX_START" "$first"
click_box "$BOX_START"
wait_until 5000 "the second ride to start" button_disabled "$BOX_START"
start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
