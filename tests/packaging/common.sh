# Shared by the packaging tests: a private scratch directory and an install of the build tree into it.
set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/escalator-packaging.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# Installs <build dir> as the .deb would lay it out, under $scratch/root; prints the /usr path.
install_tree() {
  local build=$1
  DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log" >&2
    echo "cmake --install failed" >&2
    exit 1
  }
  echo "$scratch/root/usr"
}

app_id=org.rovanel.EscalatorLesson
icon_sizes=(48 64 128 256)

# Every path the installed program needs, relative to the prefix.
installed_paths() {
  echo bin/escalator-lesson
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  local size
  for size in "${icon_sizes[@]}"; do
    echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
  echo "share/icons/hicolor/scalable/apps/$app_id.svg"
  echo share/doc/escalator-lesson/copyright
  echo share/doc/escalator-lesson/changelog.gz
  echo share/man/man1/escalator-lesson.1.gz
}

# Packs <build dir> as a .deb into $scratch/out; prints its path. cpack first brings the build tree up to date
# (as `make package` does), then installs it into its own staging directory.
build_deb() {
  local build=$1 debs
  if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "cpack failed" >&2
    exit 1
  fi
  debs=("$scratch"/out/*.deb)
  [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "expected one .deb, got: ${debs[*]}" >&2; exit 1; }
  echo "${debs[0]}"
}

# The value of key $2 in the [Desktop Entry] group of file $1.
desktop_value() {
  awk -v key="$2" '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]") }
    in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}
