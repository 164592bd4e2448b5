#!/usr/bin/env bash
# The .deb builds from the build tree, holds the installed files under /usr, and depends on Qt and the font.
# Arguments: <build dir> <project version>
source "$(dirname "$0")/common.sh"
build=$1
version=$2

# cpack first brings the build tree up to date (as `make package` does), then installs it into the scratch dir.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "cpack failed" >&2
  exit 1
fi
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "expected one .deb, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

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
# These come only from dpkg-shlibdeps reading the program's libraries, so they show it ran.
has_dep 'libqt6widgets6[a-z0-9]*' || fail "Depends lacks Qt Widgets (did shlibdeps run?): $depends"
has_dep libc6 || fail "Depends lacks libc6 (did shlibdeps run?): $depends"

dpkg-deb -c "$deb" >"$scratch/contents"
while read -r path; do
  grep -qE " \./usr/${path//./\\.}\$" "$scratch/contents" || fail "not in the .deb: ./usr/$path"
done < <(installed_paths)

# Nothing is written at run time, so nothing in the package may be writable beyond its owner, root.
awk '$1 ~ /^.....w|^........w/ || $2 != "root/root" { print }' "$scratch/contents" >"$scratch/loose"
[[ ! -s "$scratch/loose" ]] || fail "entries writable by others or not owned by root:$(printf '\n%s' "$(cat "$scratch/loose")")"

finish
