#!/usr/bin/env bash
# The 表とグラフ window in a real X server on a 1920 × 1080 screen under a window manager: F2 opens it beside the
# lesson, wholly on the screen and over none of the lesson, while the lesson keeps the keyboard; its graph gains a
# point at each stop of a stepwise ride stepped by clicks on 次; F2 closes it again. At start-up and after each F2,
# no window of the program, title bar and borders included, covers another.
E2E_SCREEN=1920x1080
source "$(dirname "$0")/lib.sh"

# The panel's window: its id, and "x y w h" on the screen.
panel_window() { xdotool search --onlyvisible --name '^表とグラフ$' 2>/dev/null | head -1; }
panel_shown() { [[ -n "$(panel_window)" ]]; }
panel_gone() { [[ -z "$(panel_window)" ]]; }
# Pixels of the graph's covered-quantity colour (200, 0, 200) in the panel, from a fresh grab of the screen.
graph_points() {
  local x y w h
  read -r x y w h <<<"$PANEL"
  import -window root "$E2E_TMP/panel.png"
  /usr/bin/convert "$E2E_TMP/panel.png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk '{ if (($1 - 200) ^ 2 <= 400 && $2 ^ 2 <= 400 && ($3 - 200) ^ 2 <= 400) n++ } END { print n + 0 }'
}
points_above() { (($(graph_points) > $1)); }

# Every window of the program framed by the window manager, and no two frames overlapping; else says which do.
frames_apart() {
  local ids=() frames=() id i j
  mapfile -t ids < <(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null)
  ((${#ids[@]} >= 2)) || { OVERLAP="only ${#ids[@]} window shown"; return 1; }
  for id in "${ids[@]}"; do
    xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' || { OVERLAP="window $id not framed yet"; return 1; }
    frames+=("$(frame_geometry "$id")")
  done
  for ((i = 0; i < ${#frames[@]}; i++)); do
    for ((j = i + 1; j < ${#frames[@]}; j++)); do
      read -r ax ay aw ah <<<"${frames[i]}"
      read -r bx by bw bh <<<"${frames[j]}"
      if ((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah)); then
        OVERLAP="$(xdotool getwindowname "${ids[i]}") at ${frames[i]} and $(xdotool getwindowname "${ids[j]}") at ${frames[j]}"
        return 1
      fi
    done
  done
}
expect_frames_apart() {
  OVERLAP=""
  local deadline=$(($(now_ms) + 5000))
  until frames_apart; do
    (($(now_ms) < deadline)) || fail "$1: the windows' frames overlap: $OVERLAP"
    sleep 0.1
  done
  log "$1: no window covers another"
}

start_x
start_wm
start_app
expect_frames_apart "at start-up"
click_box "$BOX_H"
click_box "$BOX_STEPWISE"
wait_until 5000 "次 to appear" next_shown
for click in 1 2; do
  before=$(time_crop)
  click_box "$BOX_NEXT"
  wait_until 10000 "the time display to change after click $click" time_changed_from "$before"
done
log "stepwise ride at second 3, the panel closed"

panel_gone || fail "the panel is open before F2"
press_key F2
wait_until 5000 "the panel to open" panel_shown
PANEL=$(window_geometry "$(panel_window)")
read -r px py pw ph <<<"$PANEL"
((px >= 0 && py >= 0 && px + pw <= SCREEN_W && py + ph <= SCREEN_H)) || fail "the panel at $PANEL is not wholly on the screen"
# Beside the lesson, frames included: over none of its controls (終了, L, -L, the number boxes) nor the escalator.
read -r fx fy fw fh <<<"$(frame_geometry "$(panel_window)")"
read -r lx ly lw lh <<<"$(frame_geometry "$WIN")"
((fx >= lx + lw || fx + fw <= lx || fy >= ly + lh || fy + fh <= ly)) ||
  fail "the panel's frame $fx $fy $fw $fh covers the lesson's $lx $ly $lw $lh"
log "F2 opened the panel at $PANEL, beside the lesson at $lx $ly $lw $lh"
expect_frames_apart "the panel opened"
# The lesson may have moved over to make room: its clicks go where it is now.
read -r ORIGIN_X ORIGIN_Y _ _ <<<"$(window_geometry "$WIN")"
# The rows 0 to 3 recorded while it was closed: four points of about 38 pixels each.
wait_until 5000 "the graph's points of seconds 0 to 3" points_above 100
three=$(graph_points)
# The lesson keeps the keyboard: 次 has the focus, and Space releases the next step. The panel may cover the time
# display on this small screen, so the graph tells.
press_key space
wait_until 10000 "Space on 次 to add the point of second 4" points_above $((three + 20))
four=$(graph_points)
log "Space on 次: the graph gained the point of second 4 ($three pixels, then $four)"
click_box "$BOX_NEXT"
wait_until 10000 "a click on 次 to add the point of second 5" points_above $((four + 20))
log "a click on 次: the point of second 5"

# Switches that add columns widen the panel past the room right of the lesson: the pair is placed again, still
# apart and wholly on the screen, not grown past the screen's right edge.
on_screen() {
  local id
  for id in "$WIN" "$(panel_window)"; do
    frame_on_screen "$id" || { OFF="$(xdotool getwindowname "$id") at $(frame_geometry "$id")"; return 1; }
  done
}
read -r px py WIDE_FROM _ <<<"$(window_geometry "$(panel_window)")"
wide() { read -r _ _ w _ <<<"$(window_geometry "$(panel_window)")"; ((w > WIDE_FROM + 150)); }
xdotool mousemove $((px + 120)) $((py + 21)) click 1   # y ÷ x の値
sleep 0.3
xdotool mousemove $((px + 250)) $((py + 21)) click 1   # x × y の値
wait_until 5000 "the panel to widen for two more columns" wide
OFF=""
wait_until 3000 "every window on the screen after two columns were added" on_screen
expect_frames_apart "two columns added"
log "two columns added: the panel at $(frame_geometry "$(panel_window)"), the lesson at $(frame_geometry "$WIN")"
# The lesson moved over for the pair: its clicks go where it is now.
read -r ORIGIN_X ORIGIN_Y _ _ <<<"$(window_geometry "$WIN")"

press_key F2
wait_until 5000 "F2 to close the panel" panel_gone
log "F2 closed the panel"
expect_frames_apart "the panel closed"
app_running || fail "the program ended with the panel"
start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
