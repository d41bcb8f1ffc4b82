#!/usr/bin/env bash
# Installs what is missing, builds, starts the services the tests need (each scripts/services/*.sh),
# and runs the whole suite through ctest. Extra arguments go to ctest (e.g. ./test.sh -R receiver).
# ./test.sh --sanitize builds with AddressSanitizer + UndefinedBehaviorSanitizer into build-sanitize and
# runs the suite there. A plain ./test.sh (no ctest arguments) then runs each libFuzzer target of
# tests/fuzz for LU_FUZZ_SECONDS (default 30; 0 skips them) when clang is installed; a crash fails.
# Installing and building happen here; the services, the suites and the fuzz runs then happen in a fresh
# network namespace with only loopback (scripts/loopback-ns.sh), so that no test and no browser under
# test reaches anything else. Where no namespace can be made here, one line says so and they run in
# this one, as before. LU_TEST_NETNS=0 asks for that too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
args=("$@")
# Set by this script for its second run, inside the namespace: installing and building are done.
inside="${LU_TEST_INSIDE_NETNS:-0}"
unset LU_TEST_INSIDE_NETNS LU_TEST_NETNS_NONE

if [ "$inside" = 0 ]; then ./scripts/install-deps.sh; fi

sanitize=0
if [ "${1:-}" = --sanitize ]; then sanitize=1; shift; fi

build="${LU_BUILD_DIR:-$root/build-test}"
extra=()
if [ "$sanitize" = 1 ]; then
  build="${LU_BUILD_DIR:-$root/build-sanitize}"
  extra=(-DLUMENOR_SANITIZE=ON)
  # Leaks at exit in Mesa, fontconfig and Qt's globals are not ours; memory errors and UB are.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:detect_stack_use_after_return=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
if [ "$inside" = 0 ]; then
  # Test builds talk to an update server on loopback only.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${extra[@]}" \
    -DLUMENOR_UPDATE_BASE_URL="https://127.0.0.1:47443/lumenor" >/dev/null
  # LU_BUILD_TARGETS (space-separated) builds only those targets and what they depend on.
  read -r -a targets <<<"${LU_BUILD_TARGETS:-}"
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$build" -j"${LU_BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"
  else
    cmake --build "$build" -j"${LU_BUILD_JOBS:-$(nproc)}"
  fi

  # The release suites build the archive from FFmpeg's Debian source, fetched through apt: fetched and
  # built here, while there is a network, once per source version (later runs find it in the cache).
  # Without a network the suites skip, as they say. So is release_minroot's minimal root (root only).
  # (The list is read whole first: with pipefail, grep -q leaving early can fail ctest with SIGPIPE.)
  selected="$(ctest --test-dir "$build" -N "$@" 2>/dev/null || true)"
  if grep -qE ': release_(archive|minroot|shadertools)$' <<<"$selected"; then
    release_cache="${LU_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumenor-release}"
    mkdir -p "$build/release-check"
    if "$root/packaging/build-ffmpeg.sh" "$release_cache/ffmpeg" >"$build/release-check/ffmpeg-prefetch.log" 2>&1; then
      echo "test.sh: the release archive's FFmpeg is ready in $release_cache/ffmpeg"
    else
      echo "test.sh: the release archive's FFmpeg could not be made (see $build/release-check/ffmpeg-prefetch.log):" \
        "the release suites will skip"
    fi
  fi
  if grep -qE ': release_minroot$' <<<"$selected" && [ "$(id -u)" = 0 ]; then
    if "$root/tests/packaging/release_minroot.sh" --prepare >"$build/release-check/minroot-prepare.log" 2>&1; then
      echo "test.sh: $(tail -n 1 "$build/release-check/minroot-prepare.log")"
    else
      echo "test.sh: release_minroot's root could not be made: $(tail -n 1 "$build/release-check/minroot-prepare.log")"
    fi
  fi

  if [ "${LU_TEST_NETNS:-1}" = 0 ]; then
    echo "test.sh: LU_TEST_NETNS=0: the tests run in this network namespace, not one of their own"
    export LU_TEST_NETNS_NONE="LU_TEST_NETNS=0 was set"
  elif why="$("$root/scripts/loopback-ns.sh" --probe 2>&1)"; then
    echo "test.sh: the services and tests run in a network namespace of their own, with only loopback"
    exec env LU_TEST_INSIDE_NETNS=1 "$root/scripts/loopback-ns.sh" "$root/test.sh" "${args[@]}"
  else
    echo "test.sh: no network namespace of their own for the tests ($why): they run in this one," \
      "the browsers held to loopback by their own settings only"
    export LU_TEST_NETNS_NONE="$why"
  fi
fi

# Short runtime path: audio-server sockets live here and Unix socket paths are limited to 108 bytes.
rt="$(mktemp -d /tmp/lu-test.XXXXXX)"
chmod 700 "$rt"
mkdir -p "$rt/env"
services=("$root"/scripts/services/*.sh)
# shellcheck disable=SC2317 # run by the EXIT trap; shellcheck 0.9 takes a trap's function for dead code
stop_services() {
  for s in "${services[@]}"; do if [ -x "$s" ]; then "$s" stop "$rt" || true; fi; done
  rm -rf "$rt"
}
trap stop_services EXIT
for s in "${services[@]}"; do
  [ -x "$s" ] || continue
  echo "test.sh: starting $(basename "$s" .sh)"
  "$s" start "$rt"
done
# Each service leaves KEY=VALUE lines for the tests in $rt/env/<name>.env.
set -a
# shellcheck source=/dev/null # written by the services just started; not there to follow beforehand
for e in "$rt"/env/*.env; do [ -f "$e" ] && . "$e"; done
set +a
export LU_TEST_RUNTIME="$rt"

jobs="${LU_TEST_JOBS:-$(nproc)}"
status=0
set +e
ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@" 2>&1 | tee "$rt/ctest.log"
status=${PIPESTATUS[0]}
set -e
# The window test leaves a screenshot of every page (both themes; English, German, Arabic) here.
if [ -d "$build/screenshots" ]; then echo "test.sh: window screenshots in $build/screenshots"; fi
# libFuzzer targets: built with clang in their own folder, each run for a bounded time on a copy of its
# seed corpus. Only for the whole suite (or when LU_FUZZ_SECONDS is given), not for a -R selection.
fuzz_s="${LU_FUZZ_SECONDS:-30}"
if [ "$sanitize" = 0 ] && [ "$fuzz_s" != 0 ] && { [ $# -eq 0 ] || [ -n "${LU_FUZZ_SECONDS:-}" ]; }; then
  if command -v clang++ >/dev/null 2>&1; then
    fuzz_build="${LU_FUZZ_BUILD_DIR:-$root/build-fuzz}"
    if CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DLUMENOR_FUZZ=ON >"$rt/fuzz-configure.log" 2>&1 &&
       cmake --build "$fuzz_build" -j"${LU_BUILD_JOBS:-$(nproc)}" --target lu_fuzzers >"$rt/fuzz-build.log" 2>&1; then
      # The targets run side by side, as many at once as there are cores; each gets its full time.
      fuzz_one() {
        local t work
        t="$(basename "$1")"
        work="$rt/fuzz/$t"
        mkdir -p "$work/corpus"
        cp "$1"* "$work/corpus/"
        # Qt's own warnings about hostile input go to the log, not the terminal.
        if (cd "$work" && "$fuzz_build/fuzz/$t" -max_total_time="$fuzz_s" -print_final_stats=1 \
              -artifact_prefix="$work/" corpus >"$work/log" 2>&1); then
          echo passed >"$work/result"
        else
          echo failed >"$work/result"
        fi
      }
      for dir in "$root"/tests/fuzz/corpus/*/; do
        while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
        fuzz_one "$dir" &
      done
      wait
      for dir in "$root"/tests/fuzz/corpus/*/; do
        t="$(basename "$dir")"
        work="$rt/fuzz/$t"
        if [ "$(cat "$work/result" 2>/dev/null)" = passed ]; then
          echo "test.sh: fuzz $t: $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") runs in ${fuzz_s} s, no crash"
        else
          status=1
          echo "test.sh: fuzz $t FAILED; the end of its log:"
          grep -v '^INFO\|^#' "$work/log" 2>/dev/null | tail -n 40 || true
          for a in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
            [ -f "$a" ] || continue
            mkdir -p "$build/fuzz-artifacts"
            cp "$a" "$build/fuzz-artifacts/$t-$(basename "$a")"
            echo "test.sh: input kept in $build/fuzz-artifacts/$t-$(basename "$a")"
          done
        fi
      done
    else
      status=1
      echo "test.sh: building the fuzz targets failed:"
      tail -n 30 "$rt/fuzz-configure.log" "$rt/fuzz-build.log"
    fi
  else
    echo "test.sh: clang++ is not installed: fuzz targets not run"
  fi
fi

# ctest counts a skipped suite as passed; say which ones did not run, and why, as the last lines. Each
# skipping suite prints its reason last ("SKIP: ..." or "...; skipping"); ctest keeps every suite's
# output in LastTest.log. Suites skipped for the same reason share a line.
mapfile -t skipped < <(sed -nE 's/^.*Test +#[0-9]+: ([^ ]+) .*\*\*\*?Skipped.*$/\1/p' "$rt/ctest.log" | sort -u)
if [ ${#skipped[@]} -gt 0 ]; then
  echo "test.sh: ${#skipped[@]} suite(s) SKIPPED, not run: ${skipped[*]}"
  declare -A by_reason=()
  reasons=()
  for t in "${skipped[@]}"; do
    why="$(awk -v t="$t" '
      $2 == "Test:" && $3 == t { mine = 1; next }
      mine && /^Output:$/ { getline; out = 1; next }
      out && /^<end of output>$/ { exit }
      out && NF { last = $0; if (tolower($0) ~ /skip/) reason = $0 }
      END { print (reason != "" ? reason : last) }' "$build/Testing/Temporary/LastTest.log" 2>/dev/null)"
    why="${why#SKIP: }"
    [ -n "$why" ] || why="no reason printed (see $build/Testing/Temporary/LastTest.log)"
    [ -n "${by_reason[$why]:-}" ] || reasons+=("$why")
    by_reason[$why]="${by_reason[$why]:-}${by_reason[$why]:+ }$t"
  done
  for why in "${reasons[@]}"; do echo "test.sh: ${by_reason[$why]}: $why"; done
fi
exit "$status"
