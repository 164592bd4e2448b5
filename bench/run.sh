#!/usr/bin/env bash
# Runs the benchmarks and writes docs/benchmarks.md: the continuous ride's pace and frame cost, start-up and peak
# memory against a bare Qt window, and processor time while a stepwise ride waits for 次; then the web page's
# figures in each browser engine (bench/web/bench_web.mjs), and its first picture against a static page showing the
# same picture (bench/web/bench_first_picture.mjs).
# Usage: bench/run.sh [BUILD_DIR]   (default: build; the bench targets are built first)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/docs/benchmarks.md"
RIDES=${RIDES:-5}
STARTS=${STARTS:-10}
IDLE_S=${IDLE_S:-5}

cmake --build "$build" --target bench -j "$(nproc)" >/dev/null
lesson="$build/escalator-lesson"
bare="$build/bench/bench_bare_window"
pace="$build/bench/bench_ride_pace"
first_paint="$build/bench/bench_first_paint"
process_cpu="$build/bench/bench_process_cpu"
paste_memory="$build/bench/bench_paste_memory"
PASTES=${PASTES:-1000}

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  for pid in "$app_pid" "$xvfb_pid"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

say() { printf '[bench] %s\n' "$*" >&2; }

# key=value lines of a program's output: value of key (the last occurrence).
value() { grep -o "\b$2=[^ ]*" <<<"$1" | tail -1 | cut -d= -f2; }

median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Our own X server; the display number is picked by the server, so other servers on the machine are left alone.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do grep -q '^[0-9]\+$' "$work/display" && break; sleep 0.05; done
grep -q '^[0-9]\+$' "$work/display" || { say "Xvfb did not start"; exit 1; }
xdisplay=":$(head -1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

# --- The continuous ride's pace and the cost of a frame --------------------------------------------------------
say "continuous rides, offscreen"
pace_off=$(QT_QPA_PLATFORM=offscreen "$pace" "$RIDES")
say "continuous rides, Xvfb"
pace_x=$(DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$pace" "$RIDES")
say "continuous rides, Xvfb, presentation mode"
pace_present=$(DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$pace" "$RIDES" present)
say "continuous rides with the 表とグラフ window open, offscreen and Xvfb"
pace_panel_off=$(QT_QPA_PLATFORM=offscreen "$pace" "$RIDES" panel)
pace_panel_x=$(DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$pace" "$RIDES" panel)
say "continuous rides paused by the bar from 3 s to 4 s, Xvfb; one ride at real-time speed, Xvfb"
pace_pause=$(DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$pace" "$RIDES" pause)
pace_realtime=$(DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$pace" 1 realtime)

# --- Many pastes of a long line into a number box ---------------------------------------------------------------
say "$PASTES pastes into 数Ｈ, offscreen"
pastes_out=$(QT_QPA_PLATFORM=offscreen "$paste_memory" "$PASTES" 2>/dev/null)

# --- Start-up to the first painted window, and peak memory -------------------------------------------------------
# The probe: a pixel of the background that no control covers at rest, in a colour no empty window has.
probe_x=600 probe_y=350
read -r pr pg pb < <(/usr/bin/convert "$root/assets/background.jpg" -format "%[fx:round(255*p{$probe_x,$probe_y}.r)] %[fx:round(255*p{$probe_x,$probe_y}.g)] %[fx:round(255*p{$probe_x,$probe_y}.b)]\n" info:)
start_once() { DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$first_paint" "$probe_x" "$probe_y" "$pr" "$pg" "$pb" 6 -- "$@"; }
say "start-up, $STARTS times each, in turn"
start_once "$lesson" >/dev/null  # warms the file cache for both
start_once "$bare" >/dev/null
: >"$work/lesson.starts"
: >"$work/bare.starts"
: >"$work/text.starts"
for _ in $(seq "$STARTS"); do
  start_once "$lesson" >>"$work/lesson.starts"
  start_once "$bare" >>"$work/bare.starts"
  start_once "$bare" --text >>"$work/text.starts"
done
column_median() { grep -o "\b$2=[^ ]*" "$1" | cut -d= -f2 | median; }
l_map=$(column_median "$work/lesson.starts" mapped_ms)
l_paint=$(column_median "$work/lesson.starts" painted_ms)
l_rss=$(column_median "$work/lesson.starts" maxrss_kb)
b_map=$(column_median "$work/bare.starts" mapped_ms)
b_paint=$(column_median "$work/bare.starts" painted_ms)
b_rss=$(column_median "$work/bare.starts" maxrss_kb)
t_map=$(column_median "$work/text.starts" mapped_ms)
t_paint=$(column_median "$work/text.starts" painted_ms)
t_rss=$(column_median "$work/text.starts" maxrss_kb)

# --- Processor time at rest and while a stepwise ride waits for 次 ------------------------------------------------
cpu_ns() { "$process_cpu" "$app_pid"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {v = $2} /^nonvoluntary_ctxt_switches/ {n = $2} END {print v + n}' "/proc/$app_pid/status"; }
# Prints "processor-ms wakeups" over IDLE_S seconds of waiting.
idle_sample() {
  local c0 w0 c1 w1
  c0=$(cpu_ns)
  w0=$(wakeups)
  sleep "$IDLE_S"
  c1=$(cpu_ns)
  w1=$(wakeups)
  awk -v a="$c0" -v b="$c1" -v wa="$w0" -v wb="$w1" 'BEGIN { printf "%.3f %d\n", (b - a) / 1e6, wb - wa }'
}
say "processor time while waiting (${IDLE_S} s at rest, ${IDLE_S} s in a stepwise ride)"
DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb "$lesson" >"$work/lesson.log" 2>&1 &
app_pid=$!
win=$(DISPLAY=$xdisplay timeout 20 xdotool search --sync --onlyvisible --name Rovanel | head -1)
eval "$(DISPLAY=$xdisplay xdotool getwindowgeometry --shell "$win" | grep -E '^[XY]=')"
sleep 1
read -r rest_ms rest_wakeups < <(idle_sample)
# A click on １秒毎スタート at its centre, (68, 76) in the client area; then the first step is shown and the ride waits.
DISPLAY=$xdisplay xdotool mousemove --sync $((X + 68)) $((Y + 76)) click 1
sleep 1
next_pixel=$(DISPLAY=$xdisplay import -window root -crop 1x1+$((X + 36))+$((Y + 106)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
[[ "$next_pixel" == "#FFFF00" ]] || { say "the stepwise ride does not seem to wait for 次 (pixel $next_pixel)"; exit 1; }
read -r step_ms step_wakeups < <(idle_sample)
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

# --- The report ----------------------------------------------------------------------------------------------------
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
pace_dev() { awk -v w="$1" 'BEGIN { printf "%+.2f", (w / 6260 - 1) * 100 }'; }
verdict() { awk -v x="$1" -v limit="$2" 'BEGIN { print (x <= limit) ? "met" : "missed" }'; }
abs_dev() { awk -v w="$1" 'BEGIN { d = (w / 6260 - 1) * 100; print d < 0 ? -d : d }'; }

cpu_model=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)
compiler=$(c++ --version | head -1)
build_type=$(awk -F= '/^CMAKE_BUILD_TYPE:/ {print $2}' "$build/CMakeCache.txt")

row_pace() {  # label output
  local o=$2 wall
  wall=$(value "$o" wall_ms_median)
  printf '| %s | %s ms | %s ms … %s ms | %s %% | %s ms | %s |\n' "$1" "$wall" "$(value "$o" wall_ms_min)" \
    "$(value "$o" wall_ms_max)" "$(pace_dev "$wall")" "$(value "$o" period_ms_median)" \
    "$(verdict "$(abs_dev "$wall")" 2)"
}
row_panel() {  # label output-with-panel output-without
  local o=$2 wall
  wall=$(value "$o" wall_ms_median)
  printf '| %s | %s ms | %s %% | %s ms / %s ms | %s ms / %s ms | %s ms / %s ms | %s | %s |\n' "$1" "$wall" \
    "$(pace_dev "$wall")" "$(value "$3" frame_ms_median)" "$(value "$3" frame_ms_p99)" \
    "$(value "$o" frame_ms_median)" "$(value "$o" frame_ms_p99)" \
    "$(value "$o" panel_frame_ms_median)" "$(value "$o" panel_frame_ms_p99)" "$(value "$o" panel_paints_per_ride)" \
    "$(verdict "$(abs_dev "$wall")" 1)"
}
row_frame() {
  local o=$2
  printf '| %s | %s ms | %s ms | %s ms | %s ms / %s ms | %s ms / %s ms | %s | %s |\n' "$1" \
    "$(value "$o" frame_ms_median)" "$(value "$o" frame_ms_p99)" "$(value "$o" frame_ms_max)" \
    "$(value "$o" properties_ms_median)" "$(value "$o" properties_ms_p99)" \
    "$(value "$o" repaint_ms_median)" "$(value "$o" repaint_ms_p99)" \
    "$(value "$o" frames_without_paint) ($(value "$o" passes_to_paint_median) / $(value "$o" passes_to_paint_max))" \
    "$(verdict "$(value "$o" frame_ms_p99)" 1)"
}

mkdir -p "$(dirname "$out")"
{
  echo "# Benchmarks"
  echo
  echo "Generated by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'). Figures are from one run on one machine;"
  echo "rerun the script to refresh them."
  echo
  echo "Machine: ${cpu_model:-unknown processor}, $(nproc) cores, $(awk '/^MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo) memory;"
  echo "Linux $(uname -r), Debian $(cat /etc/debian_version 2>/dev/null || echo '?'), Qt $qt_version, $compiler, $build_type build."
  echo "X11 figures are under Xvfb (1024 × 768 × 24, no window manager)."
  echo
  echo "## Pace of the continuous ride"
  echo
  echo "$RIDES rides of 626 frames each, started by a click on スタート in the real window, with the real tick count."
  echo "Target: the wall time of a ride within 2 % of the ideal 6.26 s (626 × 10 ms)."
  echo
  echo "| Platform | Wall time (median) | Range | Against 6.26 s | Frame period (median) | Target |"
  echo "|---|---|---|---|---|---|"
  row_pace "offscreen" "$pace_off"
  row_pace "X11 (Xvfb)" "$pace_x"
  row_pace "X11 (Xvfb), presentation mode (1.28 ×)" "$pace_present"
  echo
  echo "With the teacher's bar: paused from 3 s to 4 s of each ride (the wall time is without the hold), and one ride"
  echo "at real-time speed, whose target is 26 s (each of the seconds 0 to 25 one real second), every turn of the time"
  echo "display at a whole second of a stopwatch started with the first frame."
  echo
  echo "| Ride | Wall time (median) | Range | Hold | Turns of the display off the stopwatch (median, max) |"
  echo "|---|---|---|---|---|"
  echo "| paused and resumed, X11 (Xvfb) | $(value "$pace_pause" wall_ms_median) ms | $(value "$pace_pause" wall_ms_min) ms … $(value "$pace_pause" wall_ms_max) ms | $(value "$pace_pause" held_ms) ms | — |"
  echo "| real-time speed, X11 (Xvfb) | $(value "$pace_realtime" wall_ms_median) ms | — | — | $(value "$pace_realtime" turn_off_ms_median) ms, $(value "$pace_realtime" turn_off_ms_max) ms |"
  echo
  echo "## Cost of one frame"
  echo
  echo "A frame is the lesson setting the controls' properties for one counter value plus the event passes of the"
  echo "frame's 10 ms wait up to the one that repaints the window, over all frames of all rides."
  echo "Target: well under 1 ms (p99 at most 1 ms)."
  echo
  echo "| Platform | Frame median | Frame p99 | Frame max | Properties median / p99 | Repaint median / p99 | Frames not painted (passes to paint: median / max) | Target |"
  echo "|---|---|---|---|---|---|---|---|"
  row_frame "offscreen" "$pace_off"
  row_frame "X11 (Xvfb)" "$pace_x"
  row_frame "X11 (Xvfb), presentation mode (1.28 ×)" "$pace_present"
  echo
  echo "## With the 表とグラフ window open"
  echo
  echo "The same rides with the companion window open beside the lesson, its graph following every frame. The lesson's"
  echo "frame as above, without and with the window; the window draws in passes of its own after the lesson's paint,"
  echo "so its own cost per frame (one refresh of the table and graph and one repaint of the graph) is timed apart."
  echo "Target: the wall time of a ride within 1 % of 6.26 s."
  echo
  echo "| Platform | Wall time (median) | Against 6.26 s | Lesson's frame without (median / p99) | Lesson's frame with (median / p99) | The window's own frame (median / p99) | Graph paints per ride | Target |"
  echo "|---|---|---|---|---|---|---|---|"
  row_panel "offscreen" "$pace_panel_off" "$pace_off"
  row_panel "X11 (Xvfb)" "$pace_panel_x" "$pace_x"
  echo
  echo "## Start-up and peak memory"
  echo
  echo "From exec to the window mapped, and to the window painted (a background pixel at ($probe_x, $probe_y) read from"
  echo "the screen shows the picture's colour), watched from outside by \`bench_first_paint\`; peak resident size"
  echo "(max RSS) half a second after the first paint. Medians of $STARTS starts each, taken in turn, after one warm-up"
  echo "start each. The floor is \`bench_bare_window\`: a bare Qt window of 800 × 479 painting the same background"
  echo "JPEG, compiled in. Target: at most 1.3 × the floor for both."
  echo
  echo "| Program | Mapped | Painted | Max RSS |"
  echo "|---|---|---|---|"
  echo "| escalator-lesson | $l_map ms | $l_paint ms | $((l_rss / 1024)) MiB ($l_rss KiB) |"
  echo "| bare Qt window (floor) | $b_map ms | $b_paint ms | $((b_rss / 1024)) MiB ($b_rss KiB) |"
  echo "| ratio to the floor | $(ratio "$l_map" "$b_map") | $(ratio "$l_paint" "$b_paint") ($(verdict "$(ratio "$l_paint" "$b_paint")" 1.3)) | $(ratio "$l_rss" "$b_rss") ($(verdict "$(ratio "$l_rss" "$b_rss")" 1.3)) |"
  echo "| for comparison: the floor drawing one Japanese caption too | $t_map ms | $t_paint ms | $((t_rss / 1024)) MiB ($t_rss KiB) |"
  echo "| ratio to that | $(ratio "$l_map" "$t_map") | $(ratio "$l_paint" "$t_paint") | $(ratio "$l_rss" "$t_rss") |"
  echo
  echo "The floor draws no text, so it never starts the font system; the comparison row draws one caption in the"
  echo "lesson's Japanese face and shows what that first use of the fonts costs, which every window with text pays."
  echo
  echo "## Processor time while waiting"
  echo
  echo "The real program under Xvfb, its processor time read from its CPU-time clock over $IDLE_S s, and its"
  echo "context switches (each a wake-up) over the same time; the stepwise sample starts 1 s after the click on"
  echo "１秒毎スタート, once the first step has been painted and the ride waits for 次. Target: zero beyond repaints"
  echo "(and nothing is repainted while the learner does nothing)."
  echo
  echo "| State | Processor time in $IDLE_S s | Wake-ups in $IDLE_S s | Target |"
  echo "|---|---|---|---|"
  echo "| at rest | $rest_ms ms | $rest_wakeups | $(verdict "$rest_ms" 1) |"
  echo "| stepwise ride waiting for 次 | $step_ms ms | $step_wakeups | $(verdict "$step_ms" 1) |"
  echo
  echo "\"met\" for processor time means under 1 ms in $IDLE_S s, the clock's noise at this scale."
  echo
  echo "## Pasting into a number box"
  echo
  echo "Select-all then paste of one line of $(value "$pastes_out" line_chars) characters into 数Ｈ, by key events in the"
  echo "real window (offscreen), $PASTES times after one first paste. Target: resident memory flat however often"
  echo "the learner pastes; the box keeps at most 32 characters."
  echo
  echo "| Pastes | Resident memory |"
  echo "|---|---|"
  echo "| 0 | $(value "$pastes_out" start_rss_kb) KiB |"
  grep -o 'pastes=[0-9]* rss_kb=[0-9]*' <<<"$pastes_out" | sed 's/pastes=\([0-9]*\) rss_kb=\([0-9]*\)/| \1 | \2 KiB |/'
  echo
  growth=$(( $(value "$pastes_out" end_rss_kb) - $(value "$pastes_out" start_rss_kb) ))
  echo "Growth over $PASTES pastes: $growth KiB ($(verdict "$growth" 1024) for at most 1 MiB); characters left in the box:"
  echo "$(value "$pastes_out" box_chars); processor time per paste: $(value "$pastes_out" cpu_ms_per_paste) ms."
} >"$out"
# --- The web page, when it has been built (make web) -----------------------------------------------------------
web_page="$root/build-web/escalator-lesson.html"
if [[ -f "$web_page" ]]; then
  say "the web page in Chromium, Firefox and WebKit"
  node "$root/bench/web/bench_web.mjs" --update "$out" "$web_page" >/dev/null
  # The rides with the teacher's strip, beside the desktop's.
  ONLY=time node "$root/bench/web/bench_web.mjs" --update "$out" "$web_page" >/dev/null
  say "the first picture against its floor, from file:// and the site (dist/site)"
  node "$root/bench/web/make_floor_page.mjs" "$web_page"
  node "$root/bench/web/bench_first_picture.mjs" --update "$out" "$web_page" "$root/dist/site" >/dev/null
else
  say "no $web_page (make web): the browser section is left out"
fi
say "wrote $out"
cat "$out"
