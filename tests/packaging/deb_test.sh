#!/usr/bin/env bash
# The .deb builds from the build tree, holds the installed files under /usr, and depends on Qt and the font.
# Its copyright file carries the licence of LICENSE, its changelog the version packed.
# Arguments: <build dir> <project version> <source dir>
source "$(dirname "$0")/common.sh"
build=$1
version=$2
source_dir=$3

deb=$(build_deb "$build")

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == escalator-lesson ]] || fail "Package is '$(field Package)'"
[[ "$(field Section)" == education ]] || fail "Section is '$(field Section)'"
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
[[ -n "$(field Description)" ]] || fail "no Description"

# Software centres show the metainfo's newest release; it must be the version being packaged.
[[ "$(field Version)" == "$version" ]] || fail "Version is '$(field Version)', the project is $version"
metainfo_release=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$app_id.metainfo.xml" |
  sed -n 's:.*<release version="\([^"]*\)".*:\1:p' | head -n1)
[[ "$metainfo_release" == "$version" ]] || fail "metainfo's newest release is '$metainfo_release', the package is $version"

# Split on ", " so that a name is matched whole, not as part of a longer one.
depends=$(field Depends)
mapfile -t deps < <(sed 's/, /\n/g' <<<"$depends")
has_dep() {
  local d
  for d in "${deps[@]}"; do
    [[ "$d" =~ ^$1( |$) ]] && return 0
  done
  return 1
}
has_dep fonts-ipafont-gothic || fail "Depends lacks fonts-ipafont-gothic: $depends"
has_dep qt6-translations-l10n || fail "Depends lacks qt6-translations-l10n (Qt's dialogs in Japanese): $depends"
# These come only from dpkg-shlibdeps reading the program's libraries, so they show it ran.
has_dep 'libqt6widgets6[a-z0-9]*' || fail "Depends lacks Qt Widgets (did shlibdeps run?): $depends"
has_dep libc6 || fail "Depends lacks libc6 (did shlibdeps run?): $depends"

# The licence an administrator reads is the repository's, word for word: the copyright file's MIT paragraph,
# its one-space indent and " ." lines undone, is LICENSE from its permission notice on.
doc=./usr/share/doc/escalator-lesson
dpkg-deb --fsys-tarfile "$deb" | tar -xO "$doc/copyright" >"$scratch/copyright" || fail "no copyright file"
head -n1 "$scratch/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format: $(head -n1 "$scratch/copyright")"
grep -q '^License: MIT$' "$scratch/copyright" || fail "the copyright file names no MIT licence"
awk '/^License: MIT$/ { body = 1; next } body && /^ / { print; next } { body = 0 }' "$scratch/copyright" | sed -e 's/^ //' -e 's/^\.$//' >"$scratch/mit-text"
sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE" >"$scratch/licence-text"
[[ -s "$scratch/licence-text" ]] || fail "LICENSE holds no MIT permission notice"
diff -u "$scratch/licence-text" "$scratch/mit-text" >"$scratch/licence.diff" ||
  fail "the copyright file's MIT text differs from LICENSE:$(printf '\n%s' "$(cat "$scratch/licence.diff")")"
grep -q '^Copyright: 2026 The escalator lesson authors$' "$scratch/copyright" || fail "no copyright holder in the copyright file"
grep -q '^Copyright (c) 2026 The escalator lesson authors$' "$source_dir/LICENSE" || fail "LICENSE names another holder"

# The changelog's newest entry is the version packed, compressed without a name or time in its header.
dpkg-deb --fsys-tarfile "$deb" | tar -xO "$doc/changelog.gz" >"$scratch/changelog.gz" || fail "no changelog.gz"
changelog_version=$(gzip -dc "$scratch/changelog.gz" | sed -n '1s/^escalator-lesson (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$version" ]] || fail "the changelog's newest entry is '$changelog_version', the package is $version"
gzip -lv "$scratch/changelog.gz" >/dev/null || fail "changelog.gz is not gzip"
[[ "$(od -An -tu1 -j3 -N5 "$scratch/changelog.gz" | tr -s ' ')" == " 0 0 0 0 0" ]] ||
  fail "changelog.gz carries a file name or a time stamp (not gzip -n)"

dpkg-deb -c "$deb" >"$scratch/contents"
while read -r path; do
  grep -qE " \./usr/${path//./\\.}\$" "$scratch/contents" || fail "not in the .deb: ./usr/$path"
done < <(installed_paths)

# Nothing is written at run time, so nothing in the package may be writable beyond its owner, root.
awk '$1 ~ /^.....w|^........w/ || $2 != "root/root" { print }' "$scratch/contents" >"$scratch/loose"
[[ ! -s "$scratch/loose" ]] || fail "entries writable by others or not owned by root:$(printf '\n%s' "$(cat "$scratch/loose")")"

finish
