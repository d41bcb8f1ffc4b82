#!/usr/bin/env bash
# Browser phone figures (not timed tests): capture-to-decoded-picture latency p50/p99 and Lumenor's CPU
# per frame for headless Chromium streaming JPEG, H.264 and VP8 at 720p30 and 1080p30, beside the TCP
# phone simulator's JPEG and H.264 at the same sizes; and the page's CPU per frame (the browser's
# process tree). Everything stays on loopback: run it inside a private network namespace, e.g.
#   unshare -n bash -c 'ip link set lo up; bench/browserphone.sh'
# usage: bench/browserphone.sh [seconds per row, default 8]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LU_BUILD_DIR:-$root/build-test}"
cmake --build "$build" -j"${LU_BUILD_JOBS:-6}" --target bench_browserphone lumenor-phone-sim >/dev/null
LU_SOURCE_DIR="$root" LU_BENCH_SECONDS="${1:-8}" "$build/bin/bench_browserphone" 2>/dev/null | grep -v '^<'
