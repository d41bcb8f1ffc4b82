#!/usr/bin/env bash
# Audio latency benchmark: tone onset to arrival on the microphone path (phone simulator -> Lumenor ->
# a parec recording of lumenor_mic) and on the speaker path (pacat playing here -> Lumenor's capture ->
# the simulator, as Opus and as PCM). Uses the test run's audio server when LU_AUDIO_SERVER is set,
# otherwise starts a private one (scripts/services/pipewire.sh). Prints figures; never asserts.
#
# usage: bench/audio-latency.sh [--bursts N] [--verbose] [--with-video]
# LU_BUILD_DIR picks the build directory (default build-bench).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LU_BUILD_DIR:-$root/build-bench}"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENOR_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target Lumenor lumenor-phone-sim >/dev/null
exec python3 "$root/bench/audio_latency.py" --bin "$build/bin" "$@"
