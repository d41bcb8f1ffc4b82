#!/bin/sh
# Runs a test in a private PID namespace with its own /proc, so that the processes it starts are the
# only ones it sees (other programs on the machine may be called Lumenor, or hold the ports).
# As root a plain PID namespace; as a normal user an unprivileged user namespace mapped to root holds
# it (the test's processes are all its own, so it reads their /proc entries either way).
# Exits 77 (skip) only where neither gives a PID namespace.
if [ "$(id -u)" = 0 ] && unshare --pid --fork --mount-proc true 2>/dev/null; then
  exec unshare --pid --fork --mount-proc "$@"
fi
if unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
  exec unshare --user --map-root-user --pid --fork --mount-proc "$@"
fi
echo "private-pids: needs root or unprivileged user namespaces for a private PID namespace; skipping" >&2
exit 77
