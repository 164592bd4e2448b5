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

# The lesson's title, with its full-width ２: a normalising editor would quietly turn it into 2.
title='２つの数量の関係の調べ方 (Rovanel)'
for key in 'Name' 'Name[ja]'; do
  value=$(desktop_value "$desktop" "$key")
  [[ "$value" == "$title" ]] || fail "desktop $key is '$value'"
done
[[ -n "$(desktop_value "$desktop" 'Comment[ja]')" ]] || fail "no Japanese comment in the desktop entry"
for lang in '' ' xml:lang="ja"'; do
  grep -qF "<name$lang>$title</name>" "$metainfo" || fail "metainfo <name$lang> is not the lesson's title"
done

finish
