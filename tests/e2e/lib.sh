# Shared helpers of the end-to-end tests: a private X server, the lesson program in it, clicks, keys, screenshots.
# Sourced by each test script; every wait has a deadline, and the trap removes the server and the program.

set -Eeuo pipefail

# The program's geometry, client-area pixels.
readonly CLIENT_W=800 CLIENT_H=479
# The screen: a 1024 × 768 projector unless the test names another (E2E_SCREEN="1920x1080" before sourcing this).
E2E_SCREEN=${E2E_SCREEN:-1024x768}
readonly SCREEN_W=${E2E_SCREEN%x*} SCREEN_H=${E2E_SCREEN#*x}

# Boxes of the controls (x y w h), client-area pixels.
readonly BOX_START="8 8 121 41"
readonly BOX_STEPWISE="8 56 121 41"
readonly BOX_NEXT="8 104 57 41"
readonly BOX_EXIT="720 432 73 41"
readonly BOX_W="8 424 57 49" BOX_MINUS_W="64 424 73 49"
readonly BOX_H="152 424 57 49" BOX_MINUS_H="208 424 73 49"
# The rider picture: at rest, and where both rides leave it (pose 5).
readonly RIDER_REST="247 300 50 64"
readonly RIDER_END="671 112 50 64"

E2E_NAME=$(basename "$0" .sh)
E2E_BIN=${1:?usage: $0 path/to/escalator-lesson path/to/assets}
E2E_ASSETS=${2:?usage: $0 path/to/escalator-lesson path/to/assets}
E2E_TMP=$(mktemp -d "${E2E_WORK:-$PWD}/${E2E_NAME}.XXXXXX")
E2E_OK=0
XVFB_PID=""
WM_PID=""
APP_PID=""
WIN=""
ORIGIN_X=0
ORIGIN_Y=0

# Each line also goes to test.log in the test's folder, which a failed run keeps: its cause stays beside its pictures.
log() {
  local line
  line=$(printf '[%s %s] %s' "$E2E_NAME" "$(date +%H:%M:%S.%N | cut -c1-12)" "$*")
  printf '%s\n' "$line"
  if [[ -d "$E2E_TMP" ]]; then printf '%s\n' "$line" >>"$E2E_TMP/test.log"; fi
}

fail() {
  log "FAIL: $*"
  exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

stop_pid() {
  local pid=$1
  [[ -n "$pid" ]] || return 0
  kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  stop_pid "$APP_PID"
  stop_pid "$WM_PID"
  stop_pid "$XVFB_PID"
  if [[ "$E2E_OK" == 1 && -z "${E2E_KEEP:-}" ]]; then
    rm -rf "$E2E_TMP"
  else
    log "screenshots and logs kept in $E2E_TMP"
  fi
}
trap cleanup EXIT
trap 'log "FAIL: unexpected failure of \"$BASH_COMMAND\" (line $LINENO)"' ERR
trap 'exit 130' INT TERM

# The program's own reports: a sanitizer build writes them to standard error (every start of the program adds to
# one log), and a report counts even where the exit status did not show it.
sanitizer_report() {
  grep -E -m8 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: [A-Za-z]+Sanitizer|^    #[0-9]+ ' \
    "$E2E_TMP/app.log" 2>/dev/null
}

pass() {
  local report
  if report=$(sanitizer_report); then fail "the program reported:$(printf '\n%s' "$report")"; fi
  E2E_OK=1
  log "PASS"
  exit 0
}

# Should this script be killed outright (a test timeout), its trap cannot run: a watchdog then ends the process
# it was given, and only that one, recognised by its start time so that a reused id is left alone.
watch_over() {
  local target=$1 parent=$$ started
  started=$(awk '{print $22}' "/proc/$target/stat" 2>/dev/null) || return 0
  (
    trap '' INT TERM
    while kill -0 "$parent" 2>/dev/null; do sleep 0.5; done
    [[ "$(awk '{print $22}' "/proc/$target/stat" 2>/dev/null)" == "$started" ]] && kill -9 "$target"
  ) >/dev/null 2>&1 </dev/null &
}

# Starts Xvfb on a display number it picks itself, so that tests running side by side never share one.
start_x() {
  local display_file="$E2E_TMP/display"
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset 3>"$display_file" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  watch_over "$XVFB_PID"
  local deadline=$(($(now_ms) + 20000))
  until grep -q '^[0-9]\+$' "$display_file" 2>/dev/null; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(tail -3 "$E2E_TMP/xvfb.log")"
    (($(now_ms) < deadline)) || fail "Xvfb gave no display number within 20 s"
    sleep 0.05
  done
  export DISPLAY=":$(head -1 "$display_file")"
  # The program sees only this server and its own runtime directory.
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
  log "X server $DISPLAY (pid $XVFB_PID)"
}

# A real window manager on the server (openbox): it frames and places the windows as a desktop's does.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_wm() {
  openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
  WM_PID=$!
  watch_over "$WM_PID"
  wait_until 10000 "the window manager" wm_running
  log "window manager openbox (pid $WM_PID)"
}

# Variables ("NAME=value") set for the program alone, not for the tools that drive it.
APP_ENV=()

# A window's client area on the screen: "x y w h".
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  echo "$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info") $(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")" \
    "$(awk '/  Width:/ {print $2}' <<<"$info") $(awk '/  Height:/ {print $2}' <<<"$info")"
}

# The window as the window manager framed it: "x y w h" of its frame on the screen.
frame_geometry() {
  local id=$1 frame
  frame=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' '/=/ {print $2}' | tr -d ' ')
  local left=0 right=0 top=0 bottom=0
  [[ -n "$frame" ]] && IFS=, read -r left right top bottom <<<"$frame"
  local x y w h
  read -r x y w h <<<"$(window_geometry "$id")"
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# Whether a window's frame lies wholly on the screen.
frame_on_screen() {
  local x y w h
  read -r x y w h <<<"$(frame_geometry "$1")"
  ((x >= 0 && y >= 0 && x + w <= SCREEN_W && y + h <= SCREEN_H))
}

# The teacher's bar below the program's window, the two frames meeting or apart, both wholly on the screen.
bar_below_window() {
  local fy fh by
  read -r _ fy _ fh <<<"$(frame_geometry "$WIN")"
  read -r _ by _ _ <<<"$(frame_geometry "$BAR")"
  frame_on_screen "$WIN" && frame_on_screen "$BAR" && ((by >= fy + fh))
}

# Starts the program with the variables given ("NAME=value") and waits for its window; sets APP_PID and WIN.
launch_app() {
  env "$@" "$E2E_BIN" >>"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  watch_over "$APP_PID"
  WIN=$(timeout 20 xdotool search --sync --onlyvisible --name Rovanel 2>/dev/null | head -1) || true
  [[ -n "$WIN" ]] || fail "no visible window named Rovanel within 20 s"
}

# Starts the program at a QT_SCALE_FACTOR and waits for its window and the teacher's bar; sets APP_PID, WIN and BAR.
start_scaled_app() {
  launch_app "QT_SCALE_FACTOR=$1"
  BAR=$(timeout 20 xdotool search --sync --onlyvisible --name '^時間の操作$' 2>/dev/null | head -1) || true
  [[ -n "$BAR" ]] || fail "no bar at QT_SCALE_FACTOR=$1 within 20 s"
}

# Starts the program and waits until its window is mapped and painted; sets APP_PID, WIN, ORIGIN_X, ORIGIN_Y.
start_app() {
  launch_app "${APP_ENV[@]}"
  read -r ORIGIN_X ORIGIN_Y _ _ <<<"$(window_geometry "$WIN")"
  # Painted: the start button shows its light orange face.
  wait_until 20000 "the first paint" box_has "$BOX_START" lightorange 2000
  log "window $WIN at $ORIGIN_X,$ORIGIN_Y (pid $APP_PID)"
}

# Restarts the program in the same X server.
restart_app() {
  stop_pid "$APP_PID"
  APP_PID=""
  for _ in $(seq 100); do xdotool search --name Rovanel >/dev/null 2>&1 || break; sleep 0.05; done
  start_app
}

box_centre() {
  local x y w h
  read -r x y w h <<<"$1"
  echo $((x + w / 2)) $((y + h / 2))
}

# Clicks with the left button at client-area coordinates.
click_at() {
  local x=$((ORIGIN_X + $1)) y=$((ORIGIN_Y + $2)) X Y
  # mousemove --sync waits for a motion, which never comes when the pointer is already there.
  eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
  if [[ "$X" != "$x" || "$Y" != "$y" ]]; then
    xdotool mousemove --sync "$x" "$y"
  fi
  xdotool click 1
}

click_box() {
  # shellcheck disable=SC2046
  click_at $(box_centre "$1")
}

# Sends a key to whatever has the keyboard focus, as a learner's keyboard would.
press_key() {
  xdotool key "$1"
}

# Grabs the screen and cuts out the client area; prints the file name.
shot() {
  # Runs in command substitutions, so the count lives in a file.
  local seq
  seq=$(($(cat "$E2E_TMP/shots" 2>/dev/null || echo 0) + 1))
  echo "$seq" >"$E2E_TMP/shots"
  local name="$E2E_TMP/shot$(printf %03d "$seq")${1:+-$1}.png"
  import -window root "$E2E_TMP/root.png"
  /usr/bin/convert "$E2E_TMP/root.png" -crop "${CLIENT_W}x${CLIENT_H}+${ORIGIN_X}+${ORIGIN_Y}" +repage \
    -type TrueColor "PNG24:$name"
  echo "$name"
}

# Prints "x y r g b" for each pixel of the box "x y w h" of a screenshot, client-area coordinates.
pixels() {
  local file=$1 x y w h
  read -r x y w h <<<"$2"
  /usr/bin/convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- |
    od -An -v -tu1 -w3 |
    awk -v x0="$x" -v y0="$y" -v w="$w" '{ n = NR - 1; print x0 + n % w, y0 + int(n / w), $1, $2, $3 }'
}

# The awk test of a named colour, on fields r g b ($3 $4 $5 of pixels' lines).
readonly COLOUR_AWK='
function near(r, g, b, R, G, B) { return (r - R) ^ 2 <= 400 && (g - G) ^ 2 <= 400 && (b - B) ^ 2 <= 400 }
function is(name, r, g, b) {
  if (name == "magenta") return near(r, g, b, 255, 0, 255)
  if (name == "green") return near(r, g, b, 0, 255, 0)
  if (name == "cyan") return near(r, g, b, 0, 255, 255)
  if (name == "yellow") return near(r, g, b, 255, 255, 0)
  if (name == "lightorange") return near(r, g, b, 255, 192, 128)
  if (name == "lightcyan") return near(r, g, b, 128, 255, 255)
  if (name == "teal") return near(r, g, b, 0, 128, 128)
  if (name == "dark") return r < 64 && g < 64 && b < 64
  if (name == "grey") return (r - g) ^ 2 <= 64 && (g - b) ^ 2 <= 64 && (r - b) ^ 2 <= 64
  if (name == "light") return is("grey", r, g, b) && r >= 120
  if (name == "line") return is("magenta", r, g, b) || is("green", r, g, b) || is("cyan", r, g, b)
  print "unknown colour " name > "/dev/stderr"; exit 2
}'

# Number of pixels of a colour in a box of a screenshot.
count_colour() {
  pixels "$1" "$2" | awk -v c="$3" "$COLOUR_AWK"' is(c, $3, $4, $5) { n++ } END { print n + 0 }'
}

# True when at least min pixels of the box, in a fresh screenshot, have the colour.
box_has() {
  local file n
  file=$(shot)
  n=$(count_colour "$file" "$1" "$2")
  ((n >= $3))
}

box_lacks() {
  local file n
  file=$(shot)
  n=$(count_colour "$file" "$1" "$2")
  ((n == 0))
}

# 次 shown (a strip of its face above its caption) and gone.
readonly NEXT_FACE="10 106 53 2"
next_shown() { box_has "$NEXT_FACE" yellow 106; }
next_gone() { box_lacks "$BOX_NEXT" yellow; }

# A digest of the time display in a fresh screenshot, to see it change.
time_crop() {
  local file
  file=$(shot)
  /usr/bin/convert "$file" -crop 73x33+384+8 +repage rgb:- | md5sum | cut -d' ' -f1
}
time_changed_from() { [[ "$(time_crop)" != "$1" ]]; }

# Polls a condition (a command) until it holds or the deadline passes.
wait_until() {
  local limit_ms=$1 what=$2
  shift 2
  local deadline=$(($(now_ms) + limit_ms))
  until "$@"; do
    (($(now_ms) < deadline)) || fail "timed out after ${limit_ms} ms waiting for $what"
    sleep 0.1
  done
}

# The interior of a button, inside its edges and focus frame.
inner_box() {
  local x y w h
  read -r x y w h <<<"$1"
  echo $((x + 6)) $((y + 6)) $((w - 12)) $((h - 12))
}

# An enabled graphical button draws its caption black; a disabled one draws it engraved in white and grey.
button_enabled() { box_has "$(inner_box "$1")" dark 20; }
button_disabled() { box_lacks "$(inner_box "$1")" dark; }

# True when the process has ended (a zombie counts: it runs no more code).
app_ended() {
  local state
  state=$(awk '{print $3}' "/proc/$APP_PID/stat" 2>/dev/null) || return 0
  [[ -z "$state" || "$state" == Z || "$state" == X ]]
}

# Waits at most limit_ms for the program to end and checks it ended with status 0.
expect_exit_zero_within() {
  local limit_ms=$1 start=$2
  local deadline=$((start + limit_ms))
  until app_ended; do
    (($(now_ms) < deadline)) || fail "the program was still running ${limit_ms} ms after the exit request"
    sleep 0.01
  done
  local took=$(($(now_ms) - start)) status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  ((status == 0)) || fail "the program ended with status $status, not 0$(sanitizer_report | sed '1s/^/:\n/')"
  log "ended with status 0 after ${took} ms"
}

# True when the program still runs.
app_running() { ! app_ended; }

# Mean absolute difference, 0..255, between a box of a screenshot and a picture file of the same size.
picture_difference() {
  local file=$1 picture=$3 x y w h
  read -r x y w h <<<"$2"
  /usr/bin/convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -colorspace sRGB -type TrueColor \
    \( "$picture" -colorspace sRGB -type TrueColor \) -compose difference -composite -colorspace gray \
    -format '%[fx:round(mean*255)]' info:
}

# The background picture's pixels under a box, as a file.
background_under() {
  local box=$1 out=$2 x y w h
  read -r x y w h <<<"$box"
  /usr/bin/convert "$E2E_ASSETS/background.jpg" -crop "${w}x${h}+${x}+${y}" +repage "$out"
}

# Fails unless the screenshot shows the picture at the box. Decidable only where the picture differs from the
# background behind it: while the pictures are placeholders it says so and checks nothing.
expect_picture_at() {
  local file=$1 box=$2 picture=$3 what=$4 behind="$E2E_TMP/behind.png" contrast off w h
  read -r _ _ w h <<<"$box"
  background_under "$box" "$behind"
  contrast=$(picture_difference "$behind" "0 0 $w $h" "$picture")
  if ((contrast < 8)); then
    log "NOTE: $(basename "$picture") looks like the background at ($box) (difference $contrast): $what not visible"
    return 0
  fi
  off=$(picture_difference "$file" "$box" "$picture")
  ((off <= 4)) || fail "$what: the screen differs from $(basename "$picture") by $off (from the background by $contrast)"
}

# Fails unless the box shows the plain background picture (nothing painted over it there).
expect_background_at() {
  local file=$1 box=$2 what=$3 behind="$E2E_TMP/behind-plain.png" off
  background_under "$box" "$behind"
  off=$(picture_difference "$file" "$box" "$behind")
  ((off <= 4)) || fail "$what: the screen differs from the background picture by $off"
}

# The rider after a ride: pose 5 at the end place, and the part of the foot given (clear of lines) empty,
# which is decidable only where pose 0 differs from the background.
expect_rider_at_end() {
  local file=$1 foot=$2 x y w h
  expect_picture_at "$file" "$RIDER_END" "$E2E_ASSETS/hito5.jpg" "the rider at the end place"
  read -r x y w h <<<"$foot"
  local rx ry
  read -r rx ry _ _ <<<"$RIDER_REST"
  background_under "$foot" "$E2E_TMP/foot.png"
  /usr/bin/convert "$E2E_ASSETS/hito0.jpg" -crop "${w}x${h}+$((x - rx))+$((y - ry))" +repage "$E2E_TMP/foot-pose0.png"
  if (($(picture_difference "$E2E_TMP/foot.png" "0 0 $w $h" "$E2E_TMP/foot-pose0.png") >= 8)); then
    expect_background_at "$file" "$foot" "the foot of the escalator after the ride"
  fi
}

# After a re-arm the scene above the ground band is the one the window opened with: nothing of the ride is
# left anywhere, the top of the escalator included, where a repaint that forgot the rider's last place would
# leave a second rider. Left of x 130 stand the start buttons, whose focus frame may have moved.
readonly SCENE_ABOVE_GROUND="130 0 670 417"
expect_scene_as_at_start() {
  local first=$1 now=$2 what=$3 n
  expect_background_at "$now" "$RIDER_END" "$what: the end place of the ride"
  n=$(count_differing "$first" "$now" "$SCENE_ABOVE_GROUND")
  ((n == 0)) || fail "$what: $n pixels above the ground band differ from the window as it opened"
}

# The rider at rest: pose 0 at the foot.
expect_rider_at_rest() {
  expect_picture_at "$1" "$RIDER_REST" "$E2E_ASSETS/hito0.jpg" "the rider at rest"
}

# After a ride, a press of the start button in box re-arms: the scene at rest as the window opened with it (first,
# its screenshot), the time display empty, the start captions back to their first texts, no 次, and no ride yet.
press_to_rearm() {
  local box=$1 first=$2 rearmed start n
  click_box "$box"
  wait_until 5000 "the re-armed, empty time display" box_has "$TIME_INSIDE" lightcyan $((69 * 29))
  sleep 0.3
  rearmed=$(shot rearmed)
  expect_time_empty "$rearmed"
  expect_rest_bars "$rearmed"
  expect_rider_at_rest "$rearmed"
  expect_scene_as_at_start "$first" "$rearmed" "after the re-arm"
  for start in "$BOX_START" "$BOX_STEPWISE"; do
    n=$(count_differing "$first" "$rearmed" "$(inner_box "$start")")
    ((n <= 10)) || fail "the caption in ($start) is not back to its first text after the re-arm ($n pixels differ)"
  done
  expect_none "$rearmed" "$BOX_NEXT" yellow "次 is shown after the re-arm"
  button_enabled "$BOX_START" || fail "スタート is not enabled after the re-arm"
  button_enabled "$BOX_STEPWISE" || fail "１秒毎スタート is not enabled after the re-arm"
  log "re-arm checked"
}

# Number of pixels in a box that differ noticeably (by more than the fuzz, 10% unless given) between two screenshots.
count_differing() {
  local a=$1 b=$2 fuzz=${4:-10%} x y w h
  read -r x y w h <<<"$3"
  /usr/bin/convert "$a" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/diff-a.png"
  /usr/bin/convert "$b" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/diff-b.png"
  { compare -metric AE -fuzz "$fuzz" "$E2E_TMP/diff-a.png" "$E2E_TMP/diff-b.png" null: 2>&1 || true; } | awk '{print int($1)}'
}


# The three lines at rest: short bars left of the exit button, magenta, green, cyan from the top.
readonly REST_BARS=("650 431 52 3 magenta" "650 447 52 3 green" "650 463 52 3 cyan")

# Fails unless none of the three rest bars is drawn (every line has been moved).
expect_rest_bars_gone() {
  local file=$1 bar x y w h colour n
  for bar in "${REST_BARS[@]}"; do
    read -r x y w h colour <<<"$bar"
    n=$(count_colour "$file" "$x $y $w $h" line)
    ((n == 0)) || fail "$n line pixels are left at the rest place of the $colour line"
  done
}

# Fails unless every pixel of the box has the colour.
expect_all() {
  local file=$1 box=$2 colour=$3 what=$4 total n w h
  read -r _ _ w h <<<"$box"
  total=$((w * h))
  n=$(count_colour "$file" "$box" "$colour")
  ((n == total)) || fail "$what: $n of $total pixels in ($box) are $colour"
}

# Fails if any pixel of the box has the colour.
expect_none() {
  local file=$1 box=$2 colour=$3 what=$4 n
  n=$(count_colour "$file" "$box" "$colour")
  ((n == 0)) || fail "$what ($n $colour pixels in ($box))"
}

# Fails unless both start buttons' captions look different in the two screenshots.
expect_captions_changed() {
  local before=$1 after=$2 what=$3 box n
  for box in "$BOX_START" "$BOX_STEPWISE"; do
    n=$(count_differing "$before" "$after" "$(inner_box "$box")")
    ((n >= 30)) || fail "the caption in ($box) did not change $what ($n pixels differ)"
  done
}

# Fails unless the three lines are at rest as short bars, in their colours.
expect_rest_bars() {
  local file=$1 bar x y w h colour
  for bar in "${REST_BARS[@]}"; do
    read -r x y w h colour <<<"$bar"
    expect_all "$file" "$x $y $w $h" "$colour" "the $colour line at rest"
  done
}

# The time display inside its two-pixel border: all light cyan while empty, with dark digits once it counts.
readonly TIME_INSIDE="386 10 69 29"
expect_time_empty() { expect_all "$1" "$TIME_INSIDE" lightcyan "the empty time display"; }
expect_time_shown() {
  local n
  n=$(count_colour "$1" "$TIME_INSIDE" dark)
  ((n >= 20)) || fail "the time display shows no digits ($n dark pixels)"
}

# Cuts the part "x y w h" out of a picture file into out (for pictures partly covered by lines).
picture_part() {
  local x y w h
  read -r x y w h <<<"$2"
  /usr/bin/convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$3"
}
