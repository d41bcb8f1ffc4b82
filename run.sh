#!/usr/bin/env bash
# Installs what is missing, builds, and starts Lumenor.
#   ./run.sh           start Lumenor
#   ./run.sh --demo    also start the bundled phone simulator and connect to it
#   ./run.sh --keep    headless only: keep running after the screenshot (Ctrl-C stops)
# Without a display (no DISPLAY, no WAYLAND_DISPLAY) the window runs under Xvfb; a screenshot is
# saved after a few seconds and its path printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

demo=0; keep=0
for a in "$@"; do
  case "$a" in
    --demo) demo=1 ;;
    --keep) keep=1 ;;
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $a" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh
build="${LU_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target Lumenor lumenor_rcc lu-updater lumenor-phone-sim

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT INT TERM

lumenor_args=()
if [ $demo -eq 1 ]; then
  port="${LU_DEMO_PORT:-8080}"
  "$build/bin/lumenor-phone-sim" --port "$port" &
  pids+=($!)
  sleep 0.5
  lumenor_args+=(--connect "127.0.0.1:$port")
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  tmp="$(mktemp -d /tmp/lumenor-run.XXXXXX)"
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  DISPLAY=":$(cat "$tmp/display")"
  export DISPLAY
  "$build/bin/Lumenor" "${lumenor_args[@]}" &
  app=$!
  pids+=("$app")
  sleep "${LU_SCREENSHOT_DELAY:-6}"
  shot="$root/out/lumenor-screenshot.png"
  mkdir -p "$root/out"
  import -display "$DISPLAY" -window root "$shot"
  echo "Screenshot: $shot"
  if [ $keep -eq 1 ]; then wait "$app"; fi
else
  "$build/bin/Lumenor" "${lumenor_args[@]}"
fi
