#!/usr/bin/env bash
# Installs the build into an empty tree, and packs it as a Debian package and unpacks that,
# then checks that each tree has what the desktop needs and a program that starts and finds
# its window layout from anywhere.
# Usage: installed_tree_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

check_tree() {  # prefix of an installed tree
  local prefix=$1
  for file in bin/meandrix share/meandrix/Meandrix.fig share/applications/meandrix.desktop \
              share/icons/hicolor/scalable/apps/meandrix.svg; do
    [[ -f $prefix/$file ]] || fail "$prefix has no $file"
  done
  desktop-file-validate "$prefix/share/applications/meandrix.desktop" \
    || fail "the desktop entry does not validate"
  grep -qx 'Exec=meandrix' "$prefix/share/applications/meandrix.desktop" || fail "Exec line"
  grep -qx 'Icon=meandrix' "$prefix/share/applications/meandrix.desktop" || fail "Icon line"
  "$prefix/bin/meandrix" --version | grep -q '^meandrix [0-9]' || fail "--version"
  # From a folder without a layout, with no data folder named: the installed layout is found.
  local output
  output=$(cd "$work" && env -u MEANDRIX_DATA_DIR "$prefix/bin/meandrix" --headless --seed 1 \
             --exec "meandrixsw('Walk')" \
             --exec "disp(get(findobj('Tag','ResBox'),'String'))" 2>&1) || fail "the installed program did not run: $output"
  grep -q 'Under the Random Walk model hypothesis' <<<"$output" || fail "no result: $output"
}

cmake --install "$build" --prefix "$work/installed" > /dev/null
check_tree "$work/installed"

(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/meandrix_*.deb)
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt"
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"
echo "installed tree and Debian package: all present, program starts"
