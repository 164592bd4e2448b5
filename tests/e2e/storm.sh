#!/usr/bin/env bash
# A seeded storm of real X events from outside the program (clicks, drags, keys, typed text) over rest and both
# rides, never aimed at 終了 or at closing the window; afterwards the lesson must still be whole: alive and idle,
# holding no more heap than the storm's caches explain, the exact rest picture after a re-arm, and both rides
# playing to their end. STORM_SEED and STORM_EVENTS choose the storm, and each gesture is sent at a time fixed by
# them, so that a seed meets the rides where it met them before as far as the machine keeps up; on failure the
# seed and every gesture sent are printed, each with its time and the state of the window it met.
source "$(dirname "$0")/lib.sh"

readonly SEED=${STORM_SEED:-$(($(date +%s%N) % 1000000))}
readonly EVENTS=${STORM_EVENTS:-2500}
# Between the end of one gesture's own delays and the next gesture (ms): room for sending it and reading the
# window's state before it (each an X connection, about 40 ms here), so that the storm keeps to its times.
readonly PAUSE_MS=100
readonly EVENT_LOG="$E2E_TMP/storm-events.txt"
: >"$EVENT_LOG"
readonly STATE_PROBE="$(dirname "$3")/e2e_window_state"
readonly HEAP_PROBE="$(dirname "$3")/e2e_heap_probe.so"

print_storm() {
  [[ "$E2E_OK" == 1 ]] && return 0
  log "storm seed $SEED ($EVENTS events); to repeat it: STORM_SEED=$SEED"
  log "gestures sent, one a line: planned time (ms after the storm began), how late it went out, the state of the"
  log "window just before it (rest, riding, stepwise = 次 waiting, finished), the gesture (client-area pixels):"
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

# The letters and digits, without p and t: the teacher's bar's keys (pause, real-time speed), which its own tests
# press. A text meant for a number box lands on the window when the box has moved in a ride, where they would pause it.
readonly LETTERS=abcdefghijklmnoqrsuvwxyz0123456789
readonly KEY_LETTERS=${LETTERS:0:24}
# In TEXT: a subshell would draw from a RANDOM of its own, and the storm would no longer follow its seed.
random_text() {
  local n=$((1 + RANDOM % 12)) i
  TEXT=""
  for ((i = 0; i < n; i++)); do TEXT+=${LETTERS:$((RANDOM % ${#LETTERS})):1}; done
}

# One xdotool command line a gesture (xdotool's type takes every word after it as text).
BATCH=()
NOTE=""
SENT=0
add_move() { BATCH+=(mousemove $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))); }
flush() {
  ((${#BATCH[@]} > 0)) || return 0
  xdotool "${BATCH[@]}" || fail "xdotool failed on: ${BATCH[*]}"
  BATCH=()
}

# The gestures. Each leaves its xdotool words in BATCH, its line for the log in NOTE, the number of X events it
# makes in N, and the time its own delays take in WORK_MS.
gesture_click() {
  random_point
  add_move "$PX" "$PY"
  local repeat=$((RANDOM % 6 == 0 ? 2 : 1))
  BATCH+=(click --repeat "$repeat" --delay 40 1)
  NOTE="click x$repeat $PX $PY"
  N=$((1 + 2 * repeat)) WORK_MS=$((40 * repeat))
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
  NOTE="drag $path"
  N=$((3 + steps)) WORK_MS=0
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
  NOTE="click-control x$repeat $PX $PY"
  N=$((1 + 2 * repeat)) WORK_MS=$((30 * repeat))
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
      1) keys+=("${KEY_LETTERS:$((RANDOM % ${#KEY_LETTERS})):1}") ;;
    esac
    keys+=(Tab)
  done
  case $((RANDOM % 4)) in
    0) keys+=(space) ;;
    1) keys+=(Return) ;;
    2) keys+=(Escape) ;;
    3) keys+=("${KEY_LETTERS:$((RANDOM % ${#KEY_LETTERS})):1}") ;;
  esac
  BATCH+=(key --delay 5 "${keys[@]}")
  NOTE="keys after $PX $PY: ${keys[*]}"
  N=$((3 + 2 * ${#keys[@]})) WORK_MS=$((5 * ${#keys[@]}))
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
  NOTE="type at $PX $PY: $TEXT"
  N=$((3 + 2 * ${#TEXT})) WORK_MS=$((5 * ${#TEXT}))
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

# The bytes the program holds on its heap, from the probe preloaded into it (each request appends one line).
readonly HEAP_FIFO="$E2E_TMP/heap-probe.fifo" HEAP_OUT="$E2E_TMP/heap-probe.txt"
heap_bytes() {
  local before deadline
  before=$(wc -l <"$HEAP_OUT")
  timeout 10 bash -c ': >"$1"' _ "$HEAP_FIFO" || fail "the heap probe in the program did not answer"
  deadline=$(($(now_ms) + 10000))
  while (($(wc -l <"$HEAP_OUT") <= before)); do
    (($(now_ms) < deadline)) || fail "the heap probe in the program wrote no figure"
    sleep 0.01
  done
  tail -1 "$HEAP_OUT"
}

start_x
mkfifo "$HEAP_FIFO"
: >"$HEAP_OUT"
APP_ENV=("HEAP_PROBE_FIFO=$HEAP_FIFO" "HEAP_PROBE_OUT=$HEAP_OUT" "LD_PRELOAD=$HEAP_PROBE")
# The sanitizer build's runtime must come first of all libraries; the probe then shares it.
asan_runtime=$(ldd "$E2E_BIN" | awk '/libasan/ { print $3 }')
[[ -z "$asan_runtime" ]] || APP_ENV[2]="LD_PRELOAD=$asan_runtime:$HEAP_PROBE"
start_app
eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
readonly POINTER_X=$X POINTER_Y=$Y
first=$(shot first)
expect_idle "at rest after start-up"
rss_start=$(rss_kb)
heap_start=$(heap_bytes)
log "storm seed $SEED: $EVENTS events; at start the heap holds $((heap_start / 1024)) kB, resident memory ${rss_start} kB"

# Each gesture goes out at a time set by the gestures before it (their own delays and a pause), not by how fast
# the machine sends them: the seed fixes where in a ride each gesture lands, as far as the machine keeps up.
RANDOM=$SEED
storm_start=$(now_ms)
planned_ms=0 late_max=0 gestures=0 heap_peak=$heap_start
declare -A met=([rest]=0 [riding]=0 [stepwise]=0 [finished]=0)
while ((SENT < EVENTS)); do
  case $((RANDOM % 20)) in
    0 | 1 | 2 | 3 | 4 | 5) gesture_click ;;
    6 | 7 | 8) gesture_drag ;;
    9 | 10 | 11 | 12 | 13) gesture_control ;;
    14 | 15 | 16) gesture_keys ;;
    *) gesture_type ;;
  esac
  wait_ms=$((storm_start + planned_ms - $(now_ms)))
  ((wait_ms <= 0)) || sleep "$((wait_ms / 1000)).$(printf %03d $((wait_ms % 1000)))"
  late=$(($(now_ms) - storm_start - planned_ms))
  ((late <= late_max)) || late_max=$late
  state=$("$STATE_PROBE" "$ORIGIN_X" "$ORIGIN_Y") || fail "the window's state could not be read"
  met[$state]=$((${met[$state]} + 1))
  echo "+$planned_ms ms (${late} late) [$state] $NOTE" >>"$EVENT_LOG"
  flush
  SENT=$((SENT + N))
  gestures=$((gestures + 1))
  planned_ms=$((planned_ms + WORK_MS + PAUSE_MS))
  if ((gestures % 10 == 0)); then
    app_running || fail "the program ended during the storm, after $SENT events"
    heap=$(heap_bytes)
    ((heap <= heap_peak)) || heap_peak=$heap
  fi
done
storm_ms=$(($(now_ms) - storm_start))
log "storm sent: $SENT events in $gestures gestures, ${storm_ms} ms (planned ${planned_ms} ms, at most ${late_max} ms late)"
log "states the gestures met: ${met[rest]} at rest, ${met[riding]} riding, ${met[stepwise]} 次 waiting, ${met[finished]} finished"
app_running || fail "the program ended during the storm"
xdotool mousemove "$POINTER_X" "$POINTER_Y"

settle
log "rides of the storm ended"
sleep 0.5
expect_idle "after the storm"
heap_now=$(heap_bytes)
log "after the storm the heap holds $((heap_now / 1024)) kB (at start $((heap_start / 1024)) kB, at most" \
  "$((heap_peak / 1024)) kB during the storm), resident memory $(rss_kb) kB (at start ${rss_start} kB)"
# The heap itself, not resident memory, which also holds what the allocator keeps of freed memory (glibc's free
# lists; the sanitizer build's quarantine and its never-returned size classes). Nothing the storm does adds to
# the scene: only the toolkit's caches may grow, by a bounded amount whatever the storm; a leak grows with
# every event. Here it grew by about 0.2 MB. Leaks proper are the sanitizer build's leak checker's, at the
# program's exit.
readonly heap_bound_kb=2048
(((heap_now - heap_start) / 1024 <= heap_bound_kb)) ||
  fail "the heap grew by $(((heap_now - heap_start) / 1024)) kB over the storm (bound $heap_bound_kb kB)"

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
