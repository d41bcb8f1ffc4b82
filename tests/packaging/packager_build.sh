#!/usr/bin/env bash
# A distribution's build on a machine without dpkg: with dpkg, dpkg-query and the rest hidden (a
# private mount namespace puts a stub over each, which records any call), the packagers' build
# (-DLUMENOR_SELF_UPDATE=OFF) configures, builds and installs; the tree holds no lu-updater, notices
# for no library (it ships none; the fonts inside lumenor.rcc only), a metainfo that promises no
# self-updates, the desktop entry and the v4l2loopback boot files.
# Usage: packager_build.sh SOURCE_DIR   (exit 77: skipped, with the reason)
set -euo pipefail
src="$(cd "$1" && pwd)"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

if [ -z "${LU_PACKAGER_INSIDE:-}" ]; then
  command -v unshare >/dev/null || skip "unshare is not installed"
  work="$(mktemp -d /tmp/lu-packager.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
  ns=(unshare --mount --propagation private)
  [ "$(id -u)" = 0 ] || ns=(unshare --user --map-root-user --mount --propagation private)
  "${ns[@]}" true 2>/dev/null || skip "cannot make a private mount namespace here"
  LU_PACKAGER_INSIDE="$work" "${ns[@]}" "$0" "$@"
  exit $?
fi
work="$LU_PACKAGER_INSIDE"

# Every dpkg program, wherever PATH or a script looks for it, becomes a stub that records the call.
cat > "$work/stub" <<STUB
#!/bin/sh
echo "\$0 \$*" >> "$work/dpkg-calls"
exit 127
STUB
chmod +x "$work/stub"
for d in /usr/bin /bin /usr/sbin /sbin /usr/local/bin; do
  for f in "$d"/dpkg "$d"/dpkg-*; do
    [ -f "$f" ] && [ ! -L "$f" ] && mount --bind "$work/stub" "$f"
  done
done
if dpkg-query -W dpkg >/dev/null 2>&1; then fail "dpkg-query still answers inside the namespace"; fi
rm -f "$work/dpkg-calls"

build="$work/build"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DLUMENOR_BUILD_TESTS=OFF -DLUMENOR_SELF_UPDATE=OFF -DLUMENOR_WITH_CUDA=OFF > "$work/configure.log" 2>&1 ||
  fail "configure failed without dpkg: $(tail -n 20 "$work/configure.log")"
cmake --build "$build" -j"${LU_BUILD_JOBS:-$(nproc)}" > "$work/build.log" 2>&1 ||
  fail "the build failed without dpkg: $(grep -m5 -B2 -A8 'FAILED\|rror' "$work/build.log" | head -n 40)"
DESTDIR="$work/root" cmake --install "$build" > "$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 20 "$work/install.log")"
[ ! -s "$work/dpkg-calls" ] || fail "the packagers' build called dpkg: $(sort -u "$work/dpkg-calls" | head -n 5)"

usr="$work/root/usr"
id=software.quillon.Lumenor
for f in bin/Lumenor libexec/lumenor/Lumenor share/lumenor/lumenor.rcc share/lumenor/third-party-notices.txt \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/licenses/lumenor/LICENSE \
         lib/modules-load.d/lumenor-v4l2loopback.conf lib/modprobe.d/lumenor-v4l2loopback.conf; do
  [ -e "$usr/$f" ] || fail "the installed tree has no $f"
done
updater="$(find "$work/root" -name 'lu-updater*' | head -n 3)"
[ -z "$updater" ] || fail "a distribution build installs the update client: $updater"

notices="$usr/share/lumenor/third-party-notices.txt"
contents="$(sed -n '/^Contents$/,/^$/p' "$notices" | grep -E '^  [0-9]+\. ' | grep -v '\. Text: ' || true)"
if [ "$(wc -l <<<"$contents")" != 1 ] || ! grep -q 'Geist' <<<"$contents"; then
  fail "the notices of a build that ships no library name more than the fonts: $contents"
fi
if grep -qiE 'written offer|Qt 6|FFmpeg' "$notices"; then fail "the notices name libraries the build does not ship"; fi

metainfo="$usr/share/metainfo/$id.metainfo.xml"
if grep -qiE 'up to date|self-updat|signed updates' "$metainfo"; then fail "the metainfo promises self-updates"; fi
if command -v appstreamcli >/dev/null; then
  out="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "metainfo: $out"
fi
entry="$usr/share/applications/$id.desktop"
if ! grep -qx 'Name=Lumenor Studio' "$entry" || ! grep -qx 'Exec=Lumenor %U' "$entry"; then
  fail "the desktop entry is not the template's: $(cat "$entry")"
fi
grep -qx 'v4l2loopback' "$usr/lib/modules-load.d/lumenor-v4l2loopback.conf" ||
  fail "modules-load.d does not load v4l2loopback"
grep -qE '^options v4l2loopback .*exclusive_caps=1' "$usr/lib/modprobe.d/lumenor-v4l2loopback.conf" ||
  fail "modprobe.d does not give v4l2loopback exclusive_caps=1"
echo "packager_build: configured, built and installed with dpkg hidden; no lu-updater, notices for the fonts only"
echo "1 passed, 0 failed"
