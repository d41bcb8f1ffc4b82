#!/usr/bin/env bash
# Test service: a virtual X display for window tests. Usage: xvfb.sh start|stop RUNTIME_DIR
set -euo pipefail
cmd="$1"; rt="$2"
case "$cmd" in
start)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$rt/xvfb.display" >"$rt/xvfb.log" 2>&1 &
  echo $! >"$rt/xvfb.pid"
  for _ in $(seq 100); do [ -s "$rt/xvfb.display" ] && break; sleep 0.05; done
  echo "DISPLAY=:$(cat "$rt/xvfb.display")" >"$rt/env/xvfb.env"
  ;;
stop)
  if [ -f "$rt/xvfb.pid" ]; then
    pid="$(cat "$rt/xvfb.pid")"
    if grep -q Xvfb "/proc/$pid/cmdline" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  fi
  ;;
esac
