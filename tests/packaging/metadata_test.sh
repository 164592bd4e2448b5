#!/usr/bin/env bash
# The installed desktop entry and metainfo pass their validators and agree on the lesson's title.
source "$(dirname "$0")/common.sh"
prefix=$(install_tree "$1")
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"

# desktop-file-validate exits 0 on warnings and hints; any of them is a fault here.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [[ -n "$report" ]]; then
  fail "desktop-file-validate: ${report:-exit status non-zero}"
fi

# Fails on errors and warnings; infos and pedantic notes are let through. The tree check also
# follows the launchable to the installed desktop entry.
if ! report=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
  fail "appstreamcli validate: $report"
fi
if ! report=$(appstreamcli validate-tree --no-net "$scratch/root" 2>&1); then
  fail "appstreamcli validate-tree: $report"
fi

# English by default, so that menus in English read English; the lesson's title in Japanese, with its full-width ２
# (a normalising editor would quietly turn it into 2).
title_en='How Two Quantities Are Related (Rovanel)'
title='２つの数量の関係の調べ方 (Rovanel)'
while read -r key value; do
  [[ "$(desktop_value "$desktop" "$key")" == "$value" ]] || fail "desktop $key is '$(desktop_value "$desktop" "$key")', not '$value'"
done <<TABLE
Name $title_en
Name[ja] $title
TABLE
comment=$(desktop_value "$desktop" 'Comment')
[[ -n "$comment" ]] && ! LC_ALL=C grep -q '[^ -~]' <<<"$comment" || fail "the default comment is not in English: '$comment'"
[[ "$(desktop_value "$desktop" 'Comment[ja]')" == *エスカレーター* ]] || fail "no Japanese comment in the desktop entry"
grep -qF "<name>$title_en</name>" "$metainfo" || fail "metainfo <name> is not the English title"
grep -qF "<name xml:lang=\"ja\">$title</name>" "$metainfo" || fail "metainfo <name xml:lang=\"ja\"> is not the lesson's title"

finish
