#!/usr/bin/env bash
# A packager's install: cmake --install into a staging prefix gives a tree whose bin/Lumenor starts
# (resource bundle found in share/lumenor, event loop running), also when a distribution puts the
# program itself in bin/, and that holds the desktop entry, metainfo, icons, notices and licence.
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
stage="$(mktemp -d /tmp/lu-install-tree.XXXXXX)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$stage"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > "$stage/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 20 "$stage/install.log")"
usr="$stage/root/usr"
id=software.quillon.Lumenor
for f in bin/Lumenor libexec/lumenor/Lumenor libexec/lumenor/lu-updater share/lumenor/lumenor.rcc \
         share/lumenor/third-party-notices.txt share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/512x512/apps/$id.png \
         share/icons/hicolor/scalable/apps/$id.svg share/licenses/lumenor/LICENSE share/man/man1/Lumenor.1; do
  [ -e "$usr/$f" ] || fail "the installed tree has no $f"
done
# Data lives in the shared data tree only: nothing beside the programs to fall back on.
for f in lumenor.rcc third-party-notices.txt; do
  [ ! -e "$usr/libexec/lumenor/$f" ] || fail "the installed tree still has libexec/lumenor/$f"
done
if readelf -d "$usr/libexec/lumenor/Lumenor" | grep -qE 'RPATH|RUNPATH'; then
  fail "the installed Lumenor carries a run-time library path"
fi

mkdir -p "$stage/home"
# Starts PROGRAM headless (no connection to the suite's X server) until its event loop runs; fails
# unless it registered the resource bundle of share/lumenor.
starts() {
  local program="$1" what="$2" log="$stage/lumenor-$3.log"
  (
    unset DISPLAY WAYLAND_DISPLAY
    HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/config" XDG_DATA_HOME="$stage/home/data" \
      QT_QPA_PLATFORM=offscreen exec "$program"
  ) > "$log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    grep -q 'Event loop starting' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  grep -q "Registered resource bundle: $usr/share/lumenor/lumenor.rcc" "$log" ||
    fail "$what did not find its resource bundle in share/lumenor: $(tail -n 20 "$log")"
  grep -q 'Event loop starting' "$log" || fail "$what did not start: $(tail -n 20 "$log")"
}
starts "$usr/bin/Lumenor" "bin/Lumenor (the link into libexec/lumenor)" link
# A distribution that installs the program itself as bin/Lumenor.
rm "$usr/bin/Lumenor"
cp "$usr/libexec/lumenor/Lumenor" "$usr/bin/Lumenor"
starts "$usr/bin/Lumenor" "a program in bin/" bin
echo "1 passed, 0 failed"
