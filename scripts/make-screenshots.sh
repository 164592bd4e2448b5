#!/usr/bin/env bash
# Makes the screenshots under docs/ from the built lesson, each in its own X server.
# usage: scripts/make-screenshots.sh [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/escalator-lesson}
shot=scripts/screenshot.sh
next_times() { for _ in $(seq "$1"); do printf 'click 36 124 sleep 0.15 '; done; }

"$shot" "$binary" docs/window.png 1
"$shot" "$binary" docs/window@2x.png 2
# A whole continuous ride with the width covered and still to cover.
"$shot" "$binary" docs/ride-width.png 1 click 36 448 click 100 448 click 68 28 sleep 8
# The stepwise ride stopped at second 10 with the heights and their centimetres.
# shellcheck disable=SC2046
"$shot" "$binary" docs/stepwise-height.png 1 click 180 448 click 244 448 click 336 436 click 68 76 sleep 0.3 \
  $(next_times 9)
# The stepwise ride stopped at second 16 with the distance along the slope.
# shellcheck disable=SC2046
"$shot" "$binary" docs/stepwise-slope.png 1 click 436 448 click 500 448 click 68 76 sleep 0.3 $(next_times 15)
# Presentation mode (F11) on two projectors' screens, at second 10 of the stepwise ride with the heights and numbers.
for screen in 1024x768 1280x800; do
  # shellcheck disable=SC2046
  SCREEN=$screen "$shot" "$binary" "docs/presentation-$screen.png" 1 click 180 448 click 244 448 click 336 436 \
    click 68 76 sleep 0.3 $(next_times 9) key F11 sleep 0.8
done
# The 表とグラフ window (F2) after a whole stepwise ride, with its switches 直線, 式 and y ÷ x on: H, then -H.
for box in "180 448 record-height" "244 448 record-height-to-rise"; do
  read -r x y name <<<"$box"
  # shellcheck disable=SC2046
  "$shot" "$binary" "docs/$name.png" 1 click "$x" "$y" click 68 76 sleep 0.3 $(next_times 24) key F2 sleep 0.5 \
    window 表とグラフ click 20 20 click 78 20 click 122 20 sleep 0.3
done
# Presentation mode sharing a 1280 x 800 screen with 表とグラフ, after a whole stepwise ride with H.
# shellcheck disable=SC2046
SCREEN=1280x800 "$shot" "$binary" docs/presentation-record-1280x800.png 1 click 180 448 click 68 76 sleep 0.3 \
  $(next_times 24) key F11 sleep 0.8 key F2 sleep 0.8
echo "screenshots written to docs/"
