#!/usr/bin/env bash
# A careless learner pastes a 1.3 MB line into 数Ｈ over and over, through the real X clipboard: the box keeps a
# short line, the program's memory stays where it was (a generous bound: an unbounded box grew by 1 MB a paste),
# and typing into the box still works.
source "$(dirname "$0")/lib.sh"

readonly OWNER="$(dirname "$3")/e2e_clipboard_owner"
readonly PASTES=60 WARM_UP=5 BOUND_KB=16384
OWNER_PID=""
trap 'stop_pid "$OWNER_PID"; cleanup' EXIT
# A sanitizer build holds freed memory back in quarantine, which would read as growth: there it is reused at once,
# so that the resident memory shows what the program keeps.
if ldd "$E2E_BIN" | grep -q libasan; then export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0"; fi

resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"; }
paste_once() { xdotool key ctrl+a ctrl+v; }

start_x
"$OWNER" 1300000 >"$E2E_TMP/owner.log" 2>&1 &
OWNER_PID=$!
watch_over "$OWNER_PID"
wait_until 10000 "the clipboard to hold the long line" grep -q '^ready$' "$E2E_TMP/owner.log"
start_app
click_box "280 448 57 25"  # into 数Ｈ

for _ in $(seq "$WARM_UP"); do paste_once; done
sleep 1
before=$(resident_kb)
for n in $(seq "$PASTES"); do
  paste_once
  ((n % 20)) || { sleep 0.5; app_running || fail "the program ended after $n pastes"; }
done
sleep 1
after=$(resident_kb)
log "resident memory $before KiB after $WARM_UP pastes, $after KiB after $PASTES more"
((after - before <= BOUND_KB)) || fail "$PASTES pastes grew the program by $((after - before)) KiB"

# The box shows a short line: the digits stay inside it, none runs past its right edge onto the teal panel.
file=$(shot pasted)
n=$(count_colour "$file" "282 450 53 21" dark)
((n >= 20)) || fail "the box shows no pasted digits ($n dark pixels)"
# Typing still works: select all, type 12, and the box changes.
before_typing=$(shot before-typing)
xdotool key ctrl+a type 12
sleep 0.3
n=$(count_differing "$before_typing" "$(shot typed)" "282 450 53 21")
((n >= 20)) || fail "typing into the box after the pastes changed nothing ($n pixels)"
log "typing after the pastes: the box changed ($n pixels)"

start=$(now_ms)
click_box "$BOX_EXIT"
expect_exit_zero_within 1000 "$start"
pass
