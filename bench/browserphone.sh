#!/usr/bin/env bash
# Browser phone figures (not timed tests): capture-to-camera latency p50/p99 (the page's capture timestamp
# to a PipeWire consumer's buffer of Lumenor's camera, and the part of it from the whole frame in Lumenor
# to that buffer) and Lumenor's CPU per frame for headless Chromium streaming JPEG, H.264 and VP8 at
# 720p30 and 1080p30, each beside the TCP phone simulator replaying the very frames that browser sent
# (its frame dump; TCP carries no VP8); and the page's CPU per frame (the browser's process tree).
# A private PipeWire server (scripts/services/pipewire.sh) carries the camera.
# Lumenor's side (this bench, the consumer, the simulator) runs where it is pinned, the browser (the
# phone) on the other cores. Everything stays on loopback: run it inside a private network namespace, e.g.
#   unshare -n bash -c 'ip link set lo up; taskset -c 6-11 bench/browserphone.sh'
# A table closes the output: latency for both paths, Lumenor's CPU per frame for both and their ratio,
# the page's CPU per frame.
# usage: bench/browserphone.sh [seconds per row, default 8]
# LU_BENCH_ONLY="vp8 720" runs only those codecs at those sizes; LU_BENCH_DUMPS=DIR keeps the frame dumps.
set -euo pipefail
case "${1:-8}" in
  -h | --help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
  *[!0-9]* | 0) echo "usage: bench/browserphone.sh [seconds per row, default 8] (--help for more)" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LU_BUILD_DIR:-$root/build-test}"
cmake --build "$build" -j"${LU_BUILD_JOBS:-6}" --target bench_browserphone lumenor-phone-sim >/dev/null
rt="$(mktemp -d /tmp/lu-bench.XXXXXX)"
chmod 700 "$rt"
mkdir -p "$rt/env"
trap '"$root/scripts/services/pipewire.sh" stop "$rt" >/dev/null 2>&1 || true; rm -rf "$rt"' EXIT
"$root/scripts/services/pipewire.sh" start "$rt" >/dev/null
set -a
# shellcheck source=/dev/null # written by the service just started
. "$rt/env/pipewire.env"
set +a
echo "load: $(uptime)"
LU_SOURCE_DIR="$root" LU_BIN_DIR="$build/bin" LU_BENCH_SECONDS="${1:-8}" "$build/bin/bench_browserphone" 2>/dev/null |
  grep -v '^<'
