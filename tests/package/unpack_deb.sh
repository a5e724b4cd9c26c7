#!/usr/bin/env bash
# The Debian package as a player gets it: built by CPack from this build
# into a scratch folder, unpacked with dpkg-deb into a scratch root, checked
# for the program, its menu entry and its icon, and the program started from
# there. Exit status 77 (reported as skipped) where dpkg-deb is missing.
# Usage: unpack_deb.sh <path to cpack> <build directory>
set -u
cpack=$1
build=$2
command -v dpkg-deb >/dev/null || { echo "SKIPPED: dpkg-deb missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
deb=$(find "$work/out" -maxdepth 1 -name 'krondal_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no krondal_*.deb in $(ls "$work/out")"
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Depends

[ "$(dpkg-deb -f "$deb" Package)" = krondal ] || fail "the package is not called krondal"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb could not unpack the package"
for f in usr/bin/krondal usr/share/applications/krondal.desktop \
         usr/share/icons/hicolor/256x256/apps/krondal.png; do
  [ -f "$work/root/$f" ] || fail "$f is not in the package"
done
[ -x "$work/root/usr/bin/krondal" ] || fail "usr/bin/krondal is not executable"
grep -qx 'Exec=krondal' "$work/root/usr/share/applications/krondal.desktop" ||
  fail "the menu entry does not start krondal"
grep -qx 'Icon=krondal' "$work/root/usr/share/applications/krondal.desktop" ||
  fail "the menu entry does not name the icon"
# Nothing else: the build's tools and tests stay out.
extra=$(cd "$work/root" && find . -type f ! -path ./usr/bin/krondal \
  ! -path ./usr/share/applications/krondal.desktop \
  ! -path ./usr/share/icons/hicolor/256x256/apps/krondal.png)
[ -z "$extra" ] || fail "unexpected files in the package: $extra"

out=$(timeout -k 5 10 "$work/root/usr/bin/krondal" -h 2>&1)
status=$?
[ $status -eq 0 ] || { echo "$out"; fail "krondal -h from the package ended with status $status"; }
case "$out" in
  KRONDAL*) ;;
  *) echo "$out"; fail "krondal -h from the package printed no help" ;;
esac
echo "krondal -h from the unpacked package: status 0"
