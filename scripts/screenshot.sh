#!/usr/bin/env bash
# Opens the lesson in its own Xvfb and saves a screenshot of the window's client area.
# usage: scripts/screenshot.sh BINARY OUT.png [SCALE] [ACTIONS...]
#   SCALE: QT_SCALE_FACTOR for the lesson (default 1)
#   ACTIONS: "click X Y" (client pixels, logical), "sleep S", "key NAME", run in order before the shot;
#            "window TITLE": the window with that title (e.g. 表とグラフ after key F2) is the shot's, and later clicks
#            land in it
#   SCREEN (environment): the screen's size, default 2400x1600; after "key F11" the shot is the whole screen
set -euo pipefail
binary=$1 out=$2 scale=${3:-1}
shift 3 || shift $#
tmp=$(mktemp -d)
cleanup() { kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${SCREEN:-2400x1600}x24" -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$tmp/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$tmp/display")"
QT_SCALE_FACTOR=$scale XDG_RUNTIME_DIR=$tmp "$binary" >"$tmp/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name 'Rovanel' | head -1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
origin_x=$X origin_y=$Y
while [[ $# -gt 0 ]]; do
  case $1 in
    click) xdotool mousemove $((origin_x + $(awk "BEGIN{print int($2*$scale)}"))) \
             $((origin_y + $(awk "BEGIN{print int($3*$scale)}"))) sleep 0.05 click 1; shift 3 ;;
    sleep) sleep "$2"; shift 2 ;;
    key) xdotool key "$2"; [[ $2 == F11 ]] && win=root; shift 2 ;;
    window) win=$(timeout 20 xdotool search --sync --onlyvisible --name "$2" | head -1)
            eval "$(xdotool getwindowgeometry --shell "$win")"; origin_x=$X origin_y=$Y; shift 2 ;;
    *) echo "unknown action $1" >&2; exit 2 ;;
  esac
done
sleep 0.3
# Presentation mode is a window of its own that covers the screen: the shot is then the whole screen.
import -window "$win" "$out"
