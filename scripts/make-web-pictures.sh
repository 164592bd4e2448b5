#!/usr/bin/env bash
# Makes the browser's pictures of the 表とグラフ panel under docs/ from the built page, in Chromium: the window and
# the panel after a whole stepwise ride with H and with -H, as the browser tests of the panel leave them.
# usage: scripts/make-web-pictures.sh [PAGE]
set -euo pipefail
cd "$(dirname "$0")/.."
page=${1:-build-web/escalator-lesson.html}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node tests/web/run.mjs chromium record "$page" "$work" >/dev/null
cp "$work/chromium/record-stepwise-h.png" docs/web-record-h.png
cp "$work/chromium/record-stepwise-minus-h.png" docs/web-record-minus-h.png
echo "docs/web-record-h.png and docs/web-record-minus-h.png written"
