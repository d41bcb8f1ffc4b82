#!/bin/sh
# Runs a test in a private PID namespace with its own /proc, so that the processes it starts are the
# only ones it sees (other programs on the machine may be called Lumenor, or hold the ports).
# Needs root; exits 77 (skip) otherwise.
if [ "$(id -u)" != 0 ] || ! unshare --pid --fork --mount-proc true 2>/dev/null; then
  echo "private-pids: needs root and PID namespaces; skipping" >&2
  exit 77
fi
exec unshare --pid --fork --mount-proc "$@"
