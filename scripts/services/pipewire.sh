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
  { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -q -- "$name" || return 1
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
  # The test server needs no Bluetooth. WirePlumber's Bluetooth monitor loads its logind plug-in, and
  # where no systemd-logind runs (containers, CI runners, chroots) that failure ends WirePlumber, so no
  # default sink ever appears. The file must sort before 90-enable-all.lua, which starts the monitors.
  mkdir -p "$rt/config/wireplumber/bluetooth.lua.d"
  echo 'bluez_monitor.enabled = false' >"$rt/config/wireplumber/bluetooth.lua.d/60-lumenor-test.lua"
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
  # Generous: a loaded 2-core machine takes several seconds to bring all three up.
  wait_s="${LU_AUDIO_READY_SECONDS:-60}"
  deadline=$((SECONDS + wait_s))
  ready=0
  while [ "$SECONDS" -lt "$deadline" ]; do
    if pactl info >/dev/null 2>&1 &&
       pw-metadata -n default 0 default.audio.sink 2>/dev/null | grep -q "value:"; then
      ready=1; break
    fi
    sleep 0.05
  done
  if [ "$ready" != 1 ]; then
    # The runtime dir is removed when test.sh ends, so the logs are shown here.
    echo "pipewire.sh: audio server did not become ready within ${wait_s} s (LU_AUDIO_READY_SECONDS)" >&2
    while read -r name pid; do
      if is_ours "$pid" "$name"; then state=running; else state="not running"; fi
      echo "pipewire.sh: $name (pid $pid): $state" >&2
    done <"$pids"
    for log in "$rt"/*.log; do
      echo "----- $(basename "$log") (last 40 lines)" >&2
      tail -n 40 "$log" >&2 || true
    done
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
