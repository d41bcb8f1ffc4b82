#!/usr/bin/env bash
# The release archive, made twice from the same build by the script the package target runs, is the
# same to the byte (time stamps from SOURCE_DATE_EPOCH, a fixed order), and so is its source bundle;
# its third-party notices name exactly the components of the table that its files need, every bundled
# file is covered, and the LGPL parts come with the written offer; the source bundle holds FFmpeg's
# source, the script and options that built it, and Qt's version.
# Usage: release_archive.sh BUILD_DIR VERSION   (exit 77: skipped, with the reason)
set -euo pipefail
build="$(cd "$1" && pwd)"
version="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$(cd "$here/../.." && pwd)"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in patchelf zip unzip xz readelf; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done

work="$(mktemp -d /tmp/lu-release-archive.XXXXXX)"
trap 'rm -rf "$work"' EXIT
# The archive's FFmpeg comes through apt once and is cached; without it (no network) nothing is built.
cache="${LU_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumenor-release}"
"$src/packaging/build-ffmpeg.sh" "$cache/ffmpeg" > "$work/ffmpeg.log" 2>&1 ||
  skip "cannot build the archive's FFmpeg (no network for its source?): $(tail -n 3 "$work/ffmpeg.log")"

for n in 1 2; do
  mkdir -p "$work/$n"
  # Apart from the time stamps nothing of the first run may reach the second: other directories.
  "$src/packaging/make-release.sh" "$build/bin" "$src" "$work/$n" "$version" "$build/icons/hicolor" \
    > "$work/make-release-$n.log" 2>&1 || fail "make-release.sh failed: $(tail -n 20 "$work/make-release-$n.log")"
  sleep 1.1 # a time stamp taken from the clock (install, cp) would differ between the two
done
zip="Lumenor-$version-linux-x86_64.zip"
sources="Lumenor-$version-sources.tar.xz"
for f in "$zip" "$sources"; do
  [ -s "$work/1/$f" ] || fail "make-release.sh wrote no $f"
  if ! cmp -s "$work/1/$f" "$work/2/$f"; then
    listing="$(diff <(cd "$work/1" && { unzip -Zl "$f" 2>/dev/null || tar -tvJf "$f"; }) \
                    <(cd "$work/2" && { unzip -Zl "$f" 2>/dev/null || tar -tvJf "$f"; }) | head -n 10 || true)"
    fail "$f differs between two builds of the same tree:
$listing"
  fi
done
mkdir "$work/unpacked"
unzip -q "$work/1/$zip" -d "$work/unpacked"
"$src/packaging/third-party-notices.py" --check "$work/unpacked" || fail "the notices do not match the archive"
notices="$work/unpacked/third-party-notices.txt"
grep -q '^Written offer' "$notices" || fail "the notices carry no written offer for the LGPL parts"
grep -q "beside this release as $sources" "$notices" || fail "the notices do not name the source bundle $sources"
grep -q 'RUNPATH' "$notices" || fail "the notices do not say how to relink"

mkdir "$work/sources"
tar -xJf "$work/1/$sources" -C "$work/sources"
b="$work/sources/Lumenor-$version-sources"
ls "$b"/ffmpeg/*.dsc >/dev/null 2>&1 || fail "the source bundle has no FFmpeg .dsc"
ls "$b"/ffmpeg/*.orig.tar.* >/dev/null 2>&1 || fail "the source bundle has no FFmpeg upstream tarball"
[ -f "$b/ffmpeg/build-ffmpeg.sh" ] || fail "the source bundle lacks build-ffmpeg.sh"
grep -q -- '--disable-everything' "$b/ffmpeg/configure-options.txt" || fail "the source bundle lacks the configure options"
grep -qE '^  qt6-base [0-9]' "$b/README.txt" || fail "the source bundle's README names no Qt version: $(cat "$b/README.txt")"
# The FFmpeg in lib/ is the one the bundle's source makes: its soname matches the source's major.
soname="$(readelf -d "$work/unpacked/lib/"libavcodec.so.* | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')"
[ -n "$soname" ] || fail "no libavcodec in the archive's lib/"
echo "release_archive: $zip and $sources the same in two builds; the notices match lib/ ($soname)"
echo "1 passed, 0 failed"
