#!/usr/bin/env bash
# How the real program starts in unusual surroundings: with no display it ends with one clear line and status 1
# instead of aborting; an unusable QT_SCALE_FACTOR is said to be ignored and the window opens normally; command-line
# arguments, Qt's own among them, change nothing.
source "$(dirname "$0")/lib.sh"

# Runs the program in the environment given (env arguments) and checks it ends at once with status 1 and one line
# on standard error that names what is missing, in Japanese and in English.
expect_clear_failure() {
  local what=$1 names=$2 status=0
  shift 2
  timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$E2E_TMP/empty-runtime" "$@" "$E2E_BIN" \
    >"$E2E_TMP/out.log" 2>"$E2E_TMP/err.log" || status=$?
  ((status == 1)) || fail "$what: status $status, not 1 ($(head -c 300 "$E2E_TMP/err.log"))"
  [[ ! -s "$E2E_TMP/out.log" ]] || fail "$what: wrote to standard output"
  local lines
  lines=$(wc -l <"$E2E_TMP/err.log")
  ((lines == 1)) || fail "$what: $lines lines on standard error, not one: $(cat "$E2E_TMP/err.log")"
  grep -q '^授業を開けません: .* / Cannot open the lesson: ' "$E2E_TMP/err.log" ||
    fail "$what: not the lesson's line: $(cat "$E2E_TMP/err.log")"
  grep -qF "$names" "$E2E_TMP/err.log" || fail "$what: the line does not name $names: $(cat "$E2E_TMP/err.log")"
  log "$what: status 1, $(cat "$E2E_TMP/err.log")"
}

mkdir -p -m 700 "$E2E_TMP/empty-runtime"
free_display=4321
while [[ -e "/tmp/.X11-unix/X$free_display" ]]; do free_display=$((free_display + 1)); done

expect_clear_failure "no display" "DISPLAY is not set"
expect_clear_failure "a wrong DISPLAY" "\":$free_display\"" DISPLAY=":$free_display"
expect_clear_failure "Wayland without a compositor" "no Wayland compositor" QT_QPA_PLATFORM=wayland
expect_clear_failure "an unknown platform" "\"nosuchplatform\"" QT_QPA_PLATFORM=nosuchplatform

start_x

# The window as it opens normally, for comparison with the starts below.
expect_normal_window() {
  local what=$1 w h size
  read -r _ _ w h <<<"$(window_geometry "$WIN")"
  size="${w}x$h"
  [[ "$size" == "${CLIENT_W}x${CLIENT_H}" ]] || fail "$what: the client area is $size"
  ((2 * ORIGIN_X - (SCREEN_W - CLIENT_W) >= -2 && 2 * ORIGIN_X - (SCREEN_W - CLIENT_W) <= 2 &&
    2 * ORIGIN_Y - (SCREEN_H - CLIENT_H) >= -2 && 2 * ORIGIN_Y - (SCREEN_H - CLIENT_H) <= 2)) ||
    fail "$what: the window is at $ORIGIN_X,$ORIGIN_Y, not centred"
}
end_app() {
  local start
  start=$(now_ms)
  click_box "$BOX_EXIT"
  expect_exit_zero_within 1000 "$start"
}

for factor in 0 1e9 -2 big; do
  QT_SCALE_FACTOR=$factor start_app
  expect_normal_window "QT_SCALE_FACTOR=$factor"
  grep -qF "QT_SCALE_FACTOR=\"$factor\" is ignored" "$E2E_TMP/app.log" ||
    fail "QT_SCALE_FACTOR=$factor: not said to be ignored: $(cat "$E2E_TMP/app.log")"
  normal=$(shot "factor$factor")
  end_app
  log "QT_SCALE_FACTOR=$factor: ignored, said so, the window opened normally"
done

# Qt's own options given on the command line: -platform would open no window here, -qwindowgeometry would
# resize and move it, -reverse would mirror the check boxes. None of them acts.
cat >"$E2E_TMP/with-arguments" <<SCRIPT
#!/bin/sh
exec "$E2E_BIN" -reverse -qwindowgeometry 300x200+5+5 -platform offscreen -style windows lesson.txt
SCRIPT
chmod +x "$E2E_TMP/with-arguments"
E2E_BIN="$E2E_TMP/with-arguments" start_app
expect_normal_window "started with arguments"
with_arguments=$(shot with-arguments)
n=$(count_differing "$normal" "$with_arguments" "0 0 $CLIENT_W $CLIENT_H")
((n == 0)) || fail "the arguments changed $n pixels of the window"
end_app
log "arguments on the command line changed nothing"
pass
