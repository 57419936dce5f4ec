#!/usr/bin/env bash
# Installs the build into a new prefix and plays it from an unrelated folder through the command on the path.
#
#   installed.sh BUILD_DIR MORAINE_DRIVE
set -euo pipefail

here=$(dirname "$(realpath "$0")")
drive=$(realpath "$2")
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
for file in share/applications/moraine.desktop share/icons/hicolor/scalable/apps/moraine.svg \
    share/icons/hicolor/256x256/apps/moraine.png; do
    [[ -s $prefix/$file ]] || { echo "the installation lacks $file" >&2; exit 1; }
done
grep -qx 'Exec=moraine' "$prefix/share/applications/moraine.desktop"

cd "$elsewhere"
PATH="$prefix/bin:$PATH" "$here/click_through.sh" "$prefix/bin/moraine" "$drive"
