#!/usr/bin/env bash
# Presentation mode in a real X server of 1024 x 768 under a window manager: F11 fills the screen with the whole
# lesson, enlarged 1.28 times and letterboxed, unframed, every control working where it is drawn; Escape and F11 give
# the normal window back, in the middle of a stepwise ride too, and full screen is full screen again after the screen
# was shared with the panel. At a QT_SCALE_FACTOR too large for the screen the window opens reduced, wholly on it,
# the teacher's bar below it.
source "$(dirname "$0")/lib.sh"

# The enlarged lesson: 800 x 479 times 1.28 is 1024 x 613.12, centred from y 77.44.
readonly SCALE=1.28 TOP=77.44
# Screen pixel of a lesson pixel, in presentation mode.
on_screen() { awk -v x="$1" -v y="$2" -v s="$SCALE" -v t="$TOP" 'BEGIN { printf "%d %d\n", x * s, t + y * s }'; }
# A box of the lesson (x y w h) as a box of the screen, shrunk by a pixel on each side for the rounding.
screen_box() {
  local x y w h
  read -r x y w h <<<"$1"
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v s="$SCALE" -v t="$TOP" \
    'BEGIN { printf "%d %d %d %d\n", x * s + 1, t + y * s + 1, w * s - 2, h * s - 2 }'
}
root_shot() {
  local name="$E2E_TMP/screen-$1.png"
  import -window root "$name"
  echo "$name"
}
screen_has() { # box colour minimum
  local n
  n=$(count_colour "$(root_shot poll)" "$1" "$2")
  ((n >= $3))
}
click_screen() { xdotool mousemove --sync "$1" "$2" click 1; }
# The program's window on the screen: the lesson window itself, in presentation mode the view that enlarges it.
# Its place is only read while it is the one window shown, never two at once nor none.
geometry() {
  local shown
  shown=$(xdotool search --onlyvisible --name Rovanel 2>/dev/null) || true
  if [[ $(wc -w <<<"$shown") != 1 ]]; then
    echo "windows shown: ${shown:-none}" | tr '\n' ' '
    return 0
  fi
  window_geometry "$shown"
}
is_geometry() { [[ "$(geometry)" == "$1" ]]; }
# Full screen as the window manager has it: the whole screen, in its full-screen state, with no frame.
is_full_screen() {
  local shown
  is_geometry "0 0 $SCREEN_W $SCREEN_H" || return 1
  shown=$(xdotool search --onlyvisible --name Rovanel 2>/dev/null)
  xprop -id "$shown" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || return 1
  ! xprop -id "$shown" _NET_FRAME_EXTENTS | grep -q '[1-9]'
}
time_crop() { /usr/bin/convert "$(root_shot time)" -crop "$(screen_box "384 8 73 33" | awk '{print $3"x"$4"+"$1"+"$2}')" +repage rgb:- | md5sum; }
time_changed_from() { [[ "$(time_crop)" != "$1" ]]; }

start_x
start_wm
start_app
# Where the window manager placed the normal window: the window comes back there.
normal_geometry="$ORIGIN_X $ORIGIN_Y $CLIENT_W $CLIENT_H"
read -r nx ny _ _ <<<"$(geometry)"
((nx >= 0 && ny >= 0 && nx + CLIENT_W <= SCREEN_W && ny + CLIENT_H <= SCREEN_H)) || fail "the normal window is at $(geometry)"

press_key F11
wait_until 5000 "F11 to fill the screen" is_full_screen
wait_until 5000 "the enlarged lesson" screen_has "$(screen_box "$BOX_START")" lightorange 5000
full=$(root_shot full)
expect_all "$full" "0 0 $SCREEN_W 76" dark "the letterbox above the lesson"
# Below it the teacher's bar, clear of the lesson: only greys there, nothing of the lesson, the rows next to the
# lesson dark, and the bar's captions light enough to read on the letterbox.
expect_all "$full" "0 692 $SCREEN_W 76" grey "the letterbox below the lesson, with the bar"
expect_all "$full" "0 692 $SCREEN_W 20" dark "the letterbox between the lesson and the bar"
n=$(count_colour "$full" "0 712 $SCREEN_W 56" light)
((n >= 150)) || fail "the bar's captions are too dim to read on the letterbox ($n light pixels)"
expect_all "$full" "$(screen_box "720 432 73 41" | awk '{print $1+6, $2+6, $3-12, 2}')" lightcyan "終了 enlarged"
log "F11: the whole lesson fills the screen, letterboxed"

# The controls where they are drawn: H ticked, then a stepwise ride started, and 次 pressed by a click there.
# shellcheck disable=SC2046
click_screen $(on_screen 180 448)
# shellcheck disable=SC2046
click_screen $(on_screen 68 76)
next_face=$(screen_box "10 106 53 2")
wait_until 5000 "次 to appear enlarged" screen_has "$next_face" yellow 100
before=$(time_crop)
# shellcheck disable=SC2046
click_screen $(on_screen 36 124)
wait_until 5000 "a click on the enlarged 次 to step the ride" time_changed_from "$before"
before=$(time_crop)
press_key space
wait_until 5000 "Space on the enlarged 次 to step the ride" time_changed_from "$before"
# The ticked H draws its height line, at second 3 a short upright by the slope's foot.
n=$(count_colour "$(root_shot stepped)" "$(screen_box "292 385 30 34")" magenta)
((n >= 20)) || fail "the height line of the ticked H is not drawn ($n magenta pixels)"
log "clicks land on the enlarged controls"

# Escape in the middle of the ride: the normal window, still waiting for 次, which the keyboard presses.
press_key Escape
wait_until 5000 "Escape to give the normal window back" is_geometry "$normal_geometry"
wait_until 5000 "the normal window painted" box_has "10 106 53 2" yellow 106
before=$(md5sum <"$(shot before)")
press_key space
sleep 0.5
[[ "$(md5sum <"$(shot after)")" != "$before" ]] || fail "Space did not step the ride after leaving presentation mode"
log "Escape: the normal window, the ride still going"

press_key F11
wait_until 5000 "F11 once more" is_full_screen
press_key F11
wait_until 5000 "F11 to leave" is_geometry "$normal_geometry"
log "F11 leaves presentation mode too"

# The panel has no room beside the window on this screen: F2 shares the screen full screen, F2 gives the window back;
# F11 then is full screen again, not a framed window pushed down by its title bar, the bar wholly on the screen.
press_key F2
wait_until 5000 "F2 to share the screen" is_full_screen
press_key F2
wait_until 5000 "F2 to give the window back" is_geometry "$normal_geometry"
press_key F11
wait_until 5000 "F11 after the shared screen" is_full_screen
wait_until 5000 "the enlarged lesson after the shared screen" screen_has "$(screen_box "$BOX_START")" lightorange 5000
n=$(count_colour "$(root_shot again)" "0 712 $SCREEN_W 56" light)
((n >= 150)) || fail "the bar is not wholly on the screen after the shared screen ($n light pixels)"
press_key Escape
wait_until 5000 "Escape after the shared screen" is_geometry "$normal_geometry"
log "F11 after the screen was shared: full screen, unframed"
start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"

# Too large for the screen at QT_SCALE_FACTOR 2 (the screen is 512 x 384 there): reduced as far as leaves the teacher's
# bar a row below it, the two wholly on the screen, frames and all.
start_scaled_app 2
wait_until 5000 "the window and the bar below it, wholly on the screen" bar_below_window
read -r x y w h <<<"$(geometry)"
read -r _ _ fw fh <<<"$(frame_geometry "$WIN")"
read -r _ _ _ bh <<<"$(frame_geometry "$BAR")"
((fw >= SCREEN_W - 2 || fh * 10 >= (SCREEN_H - bh) * 8)) ||
  fail "at QT_SCALE_FACTOR=2 the window is only ${fw}x$fh above a bar $bh high: reduced far more than needed"
log "QT_SCALE_FACTOR=2: the window at $x,$y ${w}x$h, the bar below it, both wholly on the screen"
# 終了 where the reduced window draws it.
sleep 0.5
start=$(now_ms)
xdotool mousemove --sync $((x + 756 * w / 800)) $((y + 452 * w / 800)) click 1
expect_exit_zero_within 1000 "$start"
pass
