#!/usr/bin/env bash
# Checks what `cmake --install` puts in place and what the Debian package built by CPack holds,
# for the build folder given (default: build). Fails naming the first file that is missing.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=(
  usr/bin/orvessa
  usr/bin/orvessa-cli
  usr/share/applications/orvessa.desktop
  usr/share/icons/hicolor/64x64/apps/orvessa.png
)
for example in "$(dirname "$0")"/../examples/*.lp "$(dirname "$0")"/../examples/*.asg "$(dirname "$0")"/../examples/*.tp \
  "$(dirname "$0")"/../examples/*.OP "$(dirname "$0")"/../examples/*.IP "$(dirname "$0")"/../examples/*.01 \
  "$(dirname "$0")"/../examples/*.cpm "$(dirname "$0")"/../examples/*.dp "$(dirname "$0")"/../examples/*.nw; do
  expected+=("usr/share/orvessa/examples/$(basename "$example")")
done

for chapter in $(cat "$(dirname "$0")"/../docs/manual/index.txt); do
  expected+=("usr/share/orvessa/docs/manual/$chapter")
done
expected+=(usr/share/orvessa/docs/manual/index.txt usr/share/orvessa/docs/main-window.png)

# The install tree.
cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
for file in "${expected[@]}"; do
  [ -f "$work/tree/$file" ] || { echo "install tree: $file missing" >&2; exit 1; }
done
for program in orvessa orvessa-cli; do
  [ -x "$work/tree/usr/bin/$program" ] || { echo "install tree: $program not executable" >&2; exit 1; }
done
grep -qx 'Exec=orvessa' "$work/tree/usr/share/applications/orvessa.desktop"
grep -qx 'Icon=orvessa' "$work/tree/usr/share/applications/orvessa.desktop"
# The installed command reads an installed example.
"$work/tree/usr/bin/orvessa-cli" "$work/tree/usr/share/orvessa/examples/production.lp" | grep -q '目标函数值：14'
"$work/tree/usr/bin/orvessa-cli" "$work/tree/usr/share/orvessa/examples/hungarian_5x5.asg" | grep -q '目标函数值：34'

# The package: its file list and what it depends on.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/orvessa_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
for file in "${expected[@]}"; do
  grep -qx "$file" "$work/contents" || { echo "package: $file missing" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins fonts-wqy-microhei; do
  case "$depends" in *"$package"*) ;; *) echo "package: does not depend on $package ($depends)" >&2; exit 1 ;; esac
done
echo "Install tree and package hold: ${expected[*]}"
