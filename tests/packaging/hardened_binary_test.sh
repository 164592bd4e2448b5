#!/usr/bin/env bash
# The built program carries the distribution's hardening: PIE, full RELRO and the stack protector.
# Argument: the program.
source "$(dirname "$0")/common.sh"
program=$1

readelf -hW "$program" >"$scratch/header"
readelf -dW "$program" >"$scratch/dynamic"
readelf -lW "$program" >"$scratch/segments"
readelf --dyn-syms -W "$program" >"$scratch/symbols"

# PIE: a shared-object type that the loader is told is an executable.
grep -qE '^ *Type: +DYN ' "$scratch/header" || fail "not position-independent: $(grep Type: "$scratch/header")"
grep -qE '\(FLAGS_1\).*\bPIE\b' "$scratch/dynamic" || fail "no PIE in FLAGS_1"

# Full RELRO: a read-only-after-relocation segment, and every symbol bound at start so the GOT can be in it.
grep -qE '^ *GNU_RELRO ' "$scratch/segments" || fail "no GNU_RELRO segment"
grep -qE '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b|\(BIND_NOW\)' "$scratch/dynamic" || fail "not bound now"

# Only code built with a stack protector calls the failure handler.
grep -qE ' UND __stack_chk_fail(@|$)' "$scratch/symbols" || fail "does not import __stack_chk_fail"

finish
