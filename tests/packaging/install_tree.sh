#!/usr/bin/env bash
# A packager's install: cmake --install into a staging prefix gives a tree whose bin/Lumenor starts
# (resource bundle found, event loop running) and that holds the desktop entry, metainfo, icons,
# notices and licence. Usage: install_tree.sh BUILD_DIR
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
for f in bin/Lumenor libexec/lumenor/Lumenor libexec/lumenor/lu-updater libexec/lumenor/lumenor.rcc \
         libexec/lumenor/third-party-notices.txt share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/512x512/apps/$id.png \
         share/icons/hicolor/scalable/apps/$id.svg share/licenses/lumenor/LICENSE; do
  [ -e "$usr/$f" ] || fail "the installed tree has no $f"
done
if readelf -d "$usr/libexec/lumenor/Lumenor" | grep -qE 'RPATH|RUNPATH'; then
  fail "the installed Lumenor carries a run-time library path"
fi

mkdir -p "$stage/home"
# Headless, and no connection to the suite's X server.
unset DISPLAY WAYLAND_DISPLAY
HOME="$stage/home" XDG_CONFIG_HOME="$stage/home/config" XDG_DATA_HOME="$stage/home/data" \
  QT_QPA_PLATFORM=offscreen "$usr/bin/Lumenor" > "$stage/lumenor.log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q 'Event loop starting' "$stage/lumenor.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "Registered resource bundle: /usr/libexec/lumenor/lumenor.rcc\|Registered resource bundle: $usr/libexec/lumenor/lumenor.rcc" \
  "$stage/lumenor.log" || fail "bin/Lumenor did not find its resource bundle: $(tail -n 20 "$stage/lumenor.log")"
grep -q 'Event loop starting' "$stage/lumenor.log" || fail "bin/Lumenor did not start: $(tail -n 20 "$stage/lumenor.log")"
echo "1 passed, 0 failed"
