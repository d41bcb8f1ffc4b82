#!/usr/bin/env bash
# Test service: a private PipeWire audio server (pipewire, wireplumber, pipewire-pulse on their own
# D-Bus session bus). Usage: pipewire.sh start|stop RUNTIME_DIR
# RUNTIME_DIR must be short: the server's Unix sockets live in it (paths are limited to 108 bytes).
set -euo pipefail
cmd="${1:-}"; base="${2:-}"
if [ -z "$cmd" ] || [ -z "$base" ]; then
  echo "usage: $0 start|stop RUNTIME_DIR" >&2
  exit 2
fi
rt="$base/pw"
pids="$rt/pids"

server_env() {
  export XDG_RUNTIME_DIR="$rt" PIPEWIRE_RUNTIME_DIR="$rt" PULSE_RUNTIME_PATH="$rt/pulse" \
         XDG_STATE_HOME="$rt/state" XDG_CONFIG_HOME="$rt/config" XDG_DATA_HOME="$rt/data" \
         DBUS_SESSION_BUS_ADDRESS="unix:path=$rt/bus"
  # Never talk to a server of the surrounding session.
  unset PULSE_SERVER PIPEWIRE_REMOTE
}

# True while the PID belongs to the program we started (and is not a zombie waiting to be reaped).
is_ours() {
  local pid="$1" name="$2"
  [ -n "$pid" ] || return 1
  tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -- "$name" || return 1
  [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]
}

stop_all() {
  [ -f "$pids" ] || return 0
  # Reverse order of start: pipewire-pulse, wireplumber, pipewire, dbus-daemon.
  local list
  list="$(tac "$pids")"
  while read -r name pid; do
    if is_ours "$pid" "$name"; then kill "$pid" 2>/dev/null || true; fi
  done <<<"$list"
  for _ in $(seq 60); do
    local alive=0
    while read -r name pid; do
      if is_ours "$pid" "$name"; then alive=1; fi
    done <<<"$list"
    [ "$alive" = 0 ] && break
    sleep 0.05
  done
  while read -r name pid; do
    if is_ours "$pid" "$name"; then kill -9 "$pid" 2>/dev/null || true; fi
  done <<<"$list"
  rm -f "$pids"
}

case "$cmd" in
start)
  mkdir -p "$rt" "$base/env"
  chmod 700 "$rt"
  # XDG_DATA_HOME too: the bus activates the portal permission store, which writes there.
  mkdir -p "$rt/pulse" "$rt/state" "$rt/config" "$rt/data"
  server_env
  : >"$pids"
  # WirePlumber exits with status 70 when there is no session bus.
  bus_pid="$(dbus-daemon --session --fork --nopidfile --address="unix:path=$rt/bus" --print-pid=1)"
  echo "dbus-daemon $bus_pid" >>"$pids"
  for prog in pipewire wireplumber pipewire-pulse; do
    "$prog" >"$rt/$prog.log" 2>&1 &
    echo "$prog $!" >>"$pids"
    # pipewire must own its socket before the session manager and the pulse layer connect.
    if [ "$prog" = pipewire ]; then
      for _ in $(seq 100); do [ -S "$rt/pipewire-0" ] && break; sleep 0.02; done
    fi
  done
  ready=0
  for _ in $(seq 250); do
    if pactl info >/dev/null 2>&1 &&
       pw-metadata -n default 0 default.audio.sink 2>/dev/null | grep -q "value:"; then
      ready=1; break
    fi
    sleep 0.02
  done
  if [ "$ready" != 1 ]; then
    echo "pipewire.sh: audio server did not become ready; logs in $rt" >&2
    tail -n 20 "$rt"/*.log >&2 || true
    stop_all
    exit 1
  fi
  cat >"$base/env/pipewire.env" <<ENV
XDG_RUNTIME_DIR=$rt
PIPEWIRE_RUNTIME_DIR=$rt
PULSE_RUNTIME_PATH=$rt/pulse
XDG_STATE_HOME=$rt/state
XDG_CONFIG_HOME=$rt/config
DBUS_SESSION_BUS_ADDRESS=unix:path=$rt/bus
LU_AUDIO_SERVER=1
ENV
  ;;
stop)
  stop_all
  rm -f "$base/env/pipewire.env"
  ;;
*)
  echo "usage: $0 start|stop RUNTIME_DIR" >&2
  exit 2
  ;;
esac
