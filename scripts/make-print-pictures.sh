#!/usr/bin/env bash
# Makes the pictures of the two prints under docs/, 表とグラフ's 印刷 and the ワークシート, from both front ends: the
# desktop program prints through its own print dialog to a PDF file, in an X server of its own under a window
# manager; the browser page prints in Chromium (scripts/web_prints.mjs). Both follow the same lesson: a whole
# stepwise ride with H, the predictions 10 s → 200, 30 s → 600 and 15 s → 300, and 直線, 式 and y ÷ x の値.
# Chromium's PDF viewer draws each PDF (scripts/pdf_picture.mjs), at A4 and 150 dpi: 1240 pixels across.
# usage: scripts/make-print-pictures.sh [BINARY] [PAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/escalator-lesson}
page=${2:-build-web/escalator-lesson.html}
work=$(mktemp -d)
cleanup() { kill "${app:-}" "${wm:-}" "${xvfb:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# Stopped from outside (a timeout, Ctrl-C), it still takes its X server and programs with it.
trap 'exit 130' INT TERM

# Every wait has a deadline: the condition, polled, or a failure naming what was awaited.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
  echo "make-print-pictures: timed out waiting for $what" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for "the X server" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!
# A window mapped before the window manager has taken the screen is never shown.
wait_for "the window manager" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
# The print dialog writes to print.pdf in the home folder; English, so that its window is found by its title.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8 LANGUAGE=en "$binary" >"$work/app.log" 2>&1 &
app=$!

window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shown() { [[ -n "$(window_of "$1")" ]]; }
# A window's client area on the screen, as "x y".
origin_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'
}
# A click at client pixels of the window whose origin is given.
click_at() { xdotool mousemove $(($1 + $3)) $(($2 + $4)) sleep 0.05 click 1; sleep 0.15; }
lesson() { read -r x y <<<"$(origin_of "$lesson_win")"; click_at "$x" "$y" "$1" "$2"; }
panel() { read -r x y <<<"$(origin_of "$panel_win")"; click_at "$x" "$y" "$1" "$2"; }

wait_for "the lesson window" shown 'Rovanel'
lesson_win=$(window_of 'Rovanel')
xdotool windowactivate --sync "$lesson_win"
lesson 180 448   # H
xdotool key F2
wait_for "表とグラフ" shown '^表とグラフ$'
panel_win=$(window_of '^表とグラフ$')
sleep 0.5
# The predictions typed into x and y, placed by Enter.
for prediction in "10 200" "30 600" "15 300"; do
  read -r px py <<<"$prediction"
  panel 350 437
  xdotool type "$px"
  panel 485 437
  xdotool type "$py"
  xdotool key Return
done
# A digest of the time display, to see each stop of the ride come.
time_shown() { import -window "$lesson_win" -crop 73x33+384+8 +repage rgb:- | md5sum | cut -d' ' -f1; }
time_changed_from() { [[ "$(time_shown)" != "$1" ]]; }
before=$(time_shown)
lesson 68 76     # １秒毎スタート
wait_for "the stop at 1 s" time_changed_from "$before"
for second in $(seq 2 25); do
  before=$(time_shown)
  lesson 36 124  # 次
  wait_for "the stop at $second s" time_changed_from "$before"
done
sleep 0.5
panel 20 21      # 直線
panel 80 21      # 式
panel 120 21     # y ÷ x の値
sleep 0.3

# A PDF file is whole once its end-of-file mark is written.
whole() { [[ -s $1 ]] && tail -c 32 "$1" | grep -q '%%EOF'; }
# The panel's buttons 印刷… and ワークシート…, each answered in the dialog with its first printer: a PDF file.
print_by() {
  local x=$1 out=$2
  rm -f "$work/home/print.pdf"
  panel "$x" 543
  wait_for "the print dialog" shown '^Print$'
  xdotool windowactivate --sync "$(window_of '^Print$')" key Return
  wait_for "$out written whole" whole "$work/home/print.pdf"
  mv "$work/home/print.pdf" "$work/$out"
}
print_by 236 desktop-record.pdf
print_by 330 desktop-worksheet.pdf

node scripts/web_prints.mjs "$page" "$work"
mv "$work/record.pdf" "$work/web-record.pdf"
mv "$work/worksheet.pdf" "$work/web-worksheet.pdf"

# The viewer's dark surround trimmed away, the page at 1240 pixels across, in 256 colours (half the file, the same look).
for name in record worksheet; do
  for side in desktop web; do
    node scripts/pdf_picture.mjs "$work/$side-$name.pdf" "$work/$side-$name.png"
    target=docs/print-$name.png
    [[ $side == web ]] && target=docs/web-print-$name.png
    convert "$work/$side-$name.png" -fuzz 30% -trim +repage -resize 1240x -strip -colors 256 "PNG8:$target"
    echo "$target written"
  done
done
