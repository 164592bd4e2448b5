#!/usr/bin/env bash
# lintian on the .deb: no error and no warning. Its informational tags are printed, not judged.
# Arguments: <build dir>
source "$(dirname "$0")/common.sh"
deb=$(build_deb "$1")

# The verdict is in the tags, read below; lintian's status only has to say that it ran (1 is its own failure,
# 2 the tags reaching --fail-on). Running as root it warns about itself on standard error, which is no tag.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian.txt" 2>"$scratch/lintian.err" || status=$?
cat "$scratch/lintian.txt"
if ((status != 0 && status != 2)); then
  cat "$scratch/lintian.err" >&2
  echo "lintian did not run through (status $status)" >&2
  exit 1
fi
grep -E '^(E|W): ' "$scratch/lintian.txt" >"$scratch/judged" || true
[[ ! -s "$scratch/judged" ]] || fail "lintian reports errors or warnings:$(printf '\n%s' "$(cat "$scratch/judged")")"
((status == 0)) || fail "lintian's status is $status: tags at the error or warning level"
finish
