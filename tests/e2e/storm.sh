#!/usr/bin/env bash
# A seeded storm of real X events from outside the program (clicks, drags, keys, typed text) over rest and both
# rides, never aimed at 終了 or at closing the window; afterwards the lesson must still be whole: alive and idle,
# its memory near where it started, the exact rest picture after a re-arm, and both rides playing to their end.
# STORM_SEED and STORM_EVENTS choose the storm; on failure the seed and every event sent are printed.
source "$(dirname "$0")/lib.sh"

readonly SEED=${STORM_SEED:-$(($(date +%s%N) % 1000000))}
readonly EVENTS=${STORM_EVENTS:-2500}
readonly STORM_SECONDS=${STORM_SECONDS:-45}
readonly EVENT_LOG="$E2E_TMP/storm-events.txt"
: >"$EVENT_LOG"

print_storm() {
  [[ "$E2E_OK" == 1 ]] && return 0
  log "storm seed $SEED ($EVENTS events at most); to repeat it: STORM_SEED=$SEED"
  log "events sent, one gesture a line (client-area pixels):"
  cat "$EVENT_LOG"
}
trap 'print_storm; cleanup' EXIT

# 終了 with a margin: no press and no release of the storm lands there.
readonly EXIT_X0=715 EXIT_Y0=427 EXIT_X1=798 EXIT_Y1=478
on_exit_button() { (($1 >= EXIT_X0 && $1 <= EXIT_X1 && $2 >= EXIT_Y0 && $2 <= EXIT_Y1)); }

# A random point of the client area off 終了, in PX and PY.
random_point() {
  while :; do
    PX=$((RANDOM % CLIENT_W))
    PY=$((RANDOM % CLIENT_H))
    on_exit_button "$PX" "$PY" || return 0
  done
}

# A random point inside the box "x y w h", in PX and PY.
point_in() {
  local x y w h
  read -r x y w h <<<"$1"
  PX=$((x + 2 + RANDOM % (w - 4)))
  PY=$((y + 2 + RANDOM % (h - 4)))
}

readonly LETTERS=abcdefghijklmnopqrstuvwxyz0123456789
# In TEXT: a subshell would draw from a RANDOM of its own, and the storm would no longer follow its seed.
random_text() {
  local n=$((1 + RANDOM % 12)) i
  TEXT=""
  for ((i = 0; i < n; i++)); do TEXT+=${LETTERS:$((RANDOM % ${#LETTERS})):1}; done
}

# One xdotool command line is built up from gestures and sent when it is long enough or ends in typed text
# (xdotool's type takes every word after it as text).
BATCH=()
SENT=0
add_move() { BATCH+=(mousemove $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))); }
flush() {
  ((${#BATCH[@]} > 0)) || return 0
  xdotool "${BATCH[@]}" || fail "xdotool failed on: ${BATCH[*]}"
  BATCH=()
}
note() { echo "$*" >>"$EVENT_LOG"; }

# The gestures. Each returns the number of X events it makes in N.
gesture_click() {
  random_point
  add_move "$PX" "$PY"
  local repeat=$((RANDOM % 6 == 0 ? 2 : 1))
  BATCH+=(click --repeat "$repeat" --delay 40 1)
  note "click x$repeat $PX $PY"
  N=$((1 + 2 * repeat))
}

gesture_drag() {
  local steps=$((1 + RANDOM % 3)) path="" i
  random_point
  add_move "$PX" "$PY"
  BATCH+=(mousedown 1)
  path="$PX,$PY"
  for ((i = 0; i < steps; i++)); do
    random_point
    add_move "$PX" "$PY"
    path+=" $PX,$PY"
  done
  BATCH+=(mouseup 1)
  note "drag $path"
  N=$((3 + steps))
}

# A start button, 次 where it would be, or a box: the rides start and step inside the storm, not by luck alone.
# 次 is pressed in bursts, or a stepwise ride would keep the storm waiting in it most of the time.
gesture_control() {
  local box repeat=1
  case $((RANDOM % 5)) in
    0 | 1) box=$BOX_START ;;
    2) box=$BOX_STEPWISE ;;
    *) box=$BOX_NEXT repeat=$((2 + RANDOM % 7)) ;;
  esac
  point_in "$box"
  add_move "$PX" "$PY"
  BATCH+=(click --repeat "$repeat" --delay 30 1)
  note "click-control x$repeat $PX $PY"
  N=$((1 + 2 * repeat))
}

# Keys after a click on the H or -H box, which takes the focus. From there at most five Tabs stay short of the
# end of the tab order, where the next Tab would reach 終了; Space or Enter (which may start a ride and park the
# focus on the window, from where a Tab would reach 終了 too) only ends a gesture.
gesture_keys() {
  local box keys=() tabs=$((RANDOM % 6)) i
  if ((RANDOM % 2)); then box=$BOX_H; else box=$BOX_MINUS_H; fi
  point_in "$box"
  add_move "$PX" "$PY"
  BATCH+=(click 1)
  for ((i = 0; i < tabs; i++)); do
    case $((RANDOM % 3)) in
      0) keys+=(Escape) ;;
      1) keys+=("${LETTERS:$((RANDOM % 26)):1}") ;;
    esac
    keys+=(Tab)
  done
  case $((RANDOM % 4)) in
    0) keys+=(space) ;;
    1) keys+=(Return) ;;
    2) keys+=(Escape) ;;
    3) keys+=("${LETTERS:$((RANDOM % 26)):1}") ;;
  esac
  BATCH+=(key --delay 5 "${keys[@]}")
  note "keys after $PX $PY: ${keys[*]}"
  N=$((3 + 2 * ${#keys[@]}))
}

# Text into a number box where it stands at rest (during a ride it may have moved; then the click hits the panel).
gesture_type() {
  local box
  if ((RANDOM % 2)); then box="280 448 57 25"; else box="336 448 57 25"; fi
  point_in "$box"
  add_move "$PX" "$PY"
  BATCH+=(click 1)
  random_text
  BATCH+=(type --delay 5 "$TEXT")
  note "type at $PX $PY: $TEXT"
  N=$((3 + 2 * ${#TEXT}))
  flush
}

# Processor time (user + system, clock ticks) and resident memory (kB) of the program.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$APP_PID/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status"; }

# At rest or waiting, the program does nothing between events: over a second it uses at most one tick (10 ms).
expect_idle() {
  local before after
  before=$(cpu_ticks)
  sleep 1
  after=$(cpu_ticks)
  ((after - before <= 1)) || fail "$1: the program used $((after - before)) ticks of processor time in a second"
}

# Ends whatever ride the storm left: a stepwise one is stepped to its end, a continuous one awaited.
settle() {
  local deadline=$(($(now_ms) + 120000)) before
  while (($(now_ms) < deadline)); do
    app_running || fail "the program ended during the storm"
    if next_shown; then
      before=$(time_crop)
      click_box "$BOX_NEXT"
      wait_until 10000 "a step after 次 while settling" time_changed_from "$before"
    elif button_disabled "$BOX_START"; then
      sleep 0.5
    else
      return 0
    fi
  done
  fail "the rides the storm started did not end within 120 s"
}

# Unticks every box the storm left ticked, judged by the inside of each box's tick square against the first
# screenshot (the focus frame and the hover light lie elsewhere), one click at a time: a click on one box clears
# the other pairs as well.
readonly BOXES=("$BOX_W" "$BOX_MINUS_W" "$BOX_H" "$BOX_MINUS_H" "280 424 113 25" "408 424 57 49" "464 424 73 49")
tick_square() {
  local x y w h
  read -r x y w h <<<"$1"
  echo $((x + 2)) $((y + h / 2 - 4)) 8 8
}
untick_all() {
  local first=$1 round box file n changed
  for round in 1 2 3 4 5 6 7 8; do
    file=$(shot)
    changed=""
    for box in "${BOXES[@]}"; do
      n=$(count_differing "$first" "$file" "$(tick_square "$box")")
      if ((n > 0)); then changed=$box; break; fi
    done
    [[ -n "$changed" ]] || return 0
    log "unticking the box at ($changed)"
    click_box "$changed"
    sleep 0.2
  done
  fail "the check boxes could not be brought back to their first state"
}

start_x
# The sanitizer build holds freed memory back to catch late uses of it, by default up to 256 MB, which a storm
# fills: held to 32 MB, recent frees are still caught and the memory check below keeps a known allowance.
asan_quarantine_mb=0
if ldd "$E2E_BIN" | grep -q libasan; then
  asan_quarantine_mb=32
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=$asan_quarantine_mb"
fi
start_app
eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
readonly POINTER_X=$X POINTER_Y=$Y
first=$(shot first)
expect_idle "at rest after start-up"
rss_start=$(rss_kb)
log "storm seed $SEED: $EVENTS events at most, $STORM_SECONDS s at most; resident memory at start ${rss_start} kB"

RANDOM=$SEED
storm_start=$(now_ms)
storm_deadline=$((storm_start + STORM_SECONDS * 1000))
gestures=0 flushes=0 seen_stepwise=0 seen_continuous=0 seen_still=0
while ((SENT < EVENTS && $(now_ms) < storm_deadline)); do
  case $((RANDOM % 20)) in
    0 | 1 | 2 | 3 | 4 | 5) gesture_click ;;
    6 | 7 | 8) gesture_drag ;;
    9 | 10 | 11 | 12 | 13) gesture_control ;;
    14 | 15 | 16) gesture_keys ;;
    *) gesture_type ;;
  esac
  SENT=$((SENT + N))
  gestures=$((gestures + 1))
  if ((${#BATCH[@]} > 60)); then
    flush
    app_running || fail "the program ended during the storm, after $SENT events"
    # Now and then, what the storm is over, for the log: a stepwise ride, a continuous one, or neither.
    flushes=$((flushes + 1))
    if ((flushes % 3 == 0)); then
      if next_shown; then seen_stepwise=$((seen_stepwise + 1))
      elif button_disabled "$BOX_START"; then seen_continuous=$((seen_continuous + 1))
      else seen_still=$((seen_still + 1)); fi
    fi
  fi
done
flush
storm_ms=$(($(now_ms) - storm_start))
log "storm sent: $SENT events in $gestures gestures, ${storm_ms} ms"
log "seen during the storm: $seen_stepwise times a stepwise ride, $seen_continuous a continuous one, $seen_still neither"
app_running || fail "the program ended during the storm"
xdotool mousemove "$POINTER_X" "$POINTER_Y"

settle
log "rides of the storm ended"
sleep 0.5
expect_idle "after the storm"
rss_now=$(rss_kb)
log "resident memory after the storm ${rss_now} kB (at start ${rss_start} kB)"
# Nothing the storm does adds to the scene: the toolkit's caches may grow a little (about 0.6 MB here), a leak
# would grow with every event. The sanitizer build also keeps its quarantine, whose chunks with their red zones
# and shadow take about 1.6 times what it counts (seed 1 here: 6 MB grown without it, 34 MB with 16, 59 MB with 32).
rss_bound=16000
((asan_quarantine_mb == 0)) || rss_bound=$((rss_bound + asan_quarantine_mb * 1024 * 2))
((rss_now - rss_start <= rss_bound)) ||
  fail "resident memory grew by $((rss_now - rss_start)) kB over the storm (bound $rss_bound kB)"

untick_all "$first"
# The scene is now finished or at rest; from rest a fresh continuous ride comes first, so that a re-arm follows.
if box_has "$TIME_INSIDE" lightcyan $((69 * 29)); then
  log "at rest after the storm"
else
  log "a ride finished after the storm: re-arm"
  click_box "$BOX_START"
  wait_until 5000 "the re-arm after the storm" box_has "$TIME_INSIDE" lightcyan $((69 * 29))
fi

# A fresh continuous ride ends with its captions.
before_ride=$(shot before-ride)
click_box "$BOX_START"
wait_until 5000 "a fresh continuous ride to start" button_disabled "$BOX_START"
wait_until 60000 "the fresh continuous ride to end" button_enabled "$BOX_START"
sleep 0.3
end=$(shot continuous-end)
expect_captions_changed "$before_ride" "$end" "after the fresh continuous ride"
expect_rider_at_end "$end" "$RIDER_REST"
log "a fresh continuous ride ended"

# The re-arm gives the exact rest picture the window opened with.
click_box "$BOX_START"
wait_until 5000 "the re-arm after the fresh ride" box_has "$TIME_INSIDE" lightcyan $((69 * 29))
xdotool mousemove "$POINTER_X" "$POINTER_Y"
sleep 0.3
rearmed=$(shot rearmed)
# Only the focus may differ: once Tab has been pressed in a window the style draws a focus frame, a tint over the
# focused button, here スタート, which the re-arm press focused; its caption and edges must still be the first ones:
# no pixel dark in one screenshot and light in the other.
for region in "130 0 670 479" "0 0 130 8" "0 49 130 430" "0 8 8 41" "129 8 1 41"; do
  n=$(count_differing "$first" "$rearmed" "$region")
  ((n == 0)) || fail "after the re-arm $n pixels in ($region) differ from the window as it opened"
done
n=$(paste -d' ' <(pixels "$first" "$BOX_START") <(pixels "$rearmed" "$BOX_START") |
  awk '{ a = $3 + $4 + $5; b = $8 + $9 + $10; if ((a < 120 && b > 360) || (b < 120 && a > 360)) n++ } END { print n + 0 }')
((n == 0)) || fail "after the re-arm $n pixels of スタート's caption and edges differ from the window as it opened"
log "the re-arm gives the rest picture"

# A stepwise ride ends after exactly 24 presses of 次.
click_box "$BOX_STEPWISE"
wait_until 5000 "次 to appear" next_shown
for press in $(seq 24); do
  next_shown || fail "次 is gone before press $press"
  before=$(time_crop)
  click_box "$BOX_NEXT"
  wait_until 10000 "a step after press $press" time_changed_from "$before"
done
wait_until 5000 "次 to disappear after the 24th press" box_lacks "$BOX_NEXT" yellow
wait_until 5000 "the start buttons after the stepwise ride" button_enabled "$BOX_START"
log "a stepwise ride ended after 24 presses of 次"
expect_idle "after the rides"

start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
