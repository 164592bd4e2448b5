#!/usr/bin/env bash
# The installed tree holds the program, its desktop entry, its metainfo and icons of the sizes their folders name.
source "$(dirname "$0")/common.sh"
prefix=$(install_tree "$1")

while read -r path; do
  [[ -f "$prefix/$path" ]] || fail "not installed: $path"
done < <(installed_paths)

[[ -x "$prefix/bin/escalator-lesson" ]] || fail "bin/escalator-lesson is not executable"
file -b "$prefix/bin/escalator-lesson" | grep -q '^ELF' || fail "bin/escalator-lesson is not an ELF program"

# A launcher shows whichever size it picks; a 256 picture in the 48 folder would be drawn blurred or clipped.
for size in "${icon_sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -f "$png" ]] || continue
  kind=$(file -b "$png")
  [[ "$kind" == "PNG image data, $size x $size,"* ]] ||
    fail "${size}x${size} icon is: $kind"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
if [[ -f "$svg" ]]; then
  file -b "$svg" | grep -q 'SVG' || fail "scalable icon is not SVG: $(file -b "$svg")"
fi

# The names the desktop entry and the metainfo give must resolve to what was installed.
desktop="$prefix/share/applications/$app_id.desktop"
if [[ -f "$desktop" ]]; then
  exec_name=$(desktop_value "$desktop" Exec)
  [[ -x "$prefix/bin/${exec_name%% *}" ]] || fail "Exec=$exec_name is not an installed program"
  icon_name=$(desktop_value "$desktop" Icon)
  for path in "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" \
              "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png"; do
    [[ -f "$path" ]] || fail "Icon=$icon_name does not name an installed icon (${path#"$prefix"/})"
  done
fi
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
if [[ -f "$metainfo" ]]; then
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [[ -f "$prefix/share/applications/$launchable" ]] ||
    fail "metainfo launches '$launchable', which is not installed"
fi

finish
