#!/usr/bin/env bash
# Runs a command in a fresh network namespace whose only interface is loopback, up: whatever runs there
# (the test services, the suites, the browsers they start) reaches 127.0.0.1 and ::1 and nothing else.
# As root a plain network namespace; as a normal user a user namespace that maps the user to itself
# (files made inside belong to the user, as outside), with the capabilities that namespace grants given
# up again once loopback is up, so the command runs with exactly the rights it has outside.
# Usage: loopback-ns.sh COMMAND [ARG...]
#        loopback-ns.sh --probe   (exit 0 when a namespace can be made here; else exit 1 saying why)
set -euo pipefail
# (Output is read whole before grep looks at it: with pipefail, grep -q leaving early can fail the
# writer with SIGPIPE.)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ "${LU_LOOPBACK_NS_INNER:-}" = 1 ]; then
  drop="${LU_LOOPBACK_NS_DROP_CAPS:-0}"
  unset LU_LOOPBACK_NS_INNER LU_LOOPBACK_NS_DROP_CAPS
  ip link set lo up
  if [ "$drop" = 1 ]; then exec setpriv --inh-caps=-all --ambient-caps=-all -- "$@"; fi
  exec "$@"
fi

[ $# -gt 0 ] || { echo "usage: loopback-ns.sh COMMAND [ARG...] | --probe" >&2; exit 2; }

ns=()
drop=0
why=""
if ! command -v unshare >/dev/null 2>&1 || ! command -v ip >/dev/null 2>&1; then
  why="unshare (util-linux) or ip (iproute2) is not installed"
elif [ "$(id -u)" = 0 ]; then
  ns=(unshare --net)
elif ! command -v setpriv >/dev/null 2>&1; then
  why="setpriv (util-linux) is not installed"
elif grep -q -- --map-current-user <<<"$(unshare --help 2>/dev/null || true)"; then
  # util-linux 2.38 (Debian 12) and later. --keep-caps: without it the user's own uid loses, at exec,
  # the right to bring loopback up in the namespace it owns.
  ns=(unshare --user --map-current-user --keep-caps --net)
  drop=1
else
  # An older unshare only maps the user to root: the suites would then take their paths for root.
  why="this unshare ($(unshare --version 2>/dev/null | head -n 1)) cannot map $(id -un) to itself (--map-current-user, util-linux 2.38)"
fi
if [ ${#ns[@]} -gt 0 ]; then
  # The whole way in, loopback included: a container may allow the namespace but not the link change.
  if ! err="$(env LU_LOOPBACK_NS_INNER=1 LU_LOOPBACK_NS_DROP_CAPS=$drop "${ns[@]}" "$here/loopback-ns.sh" true 2>&1)"; then
    why="${ns[*]} fails here: $(printf '%s' "$err" | tail -n 1); "
    if [ "$(id -u)" = 0 ]; then
      why="${why}a container may forbid it"
    else
      why="${why}user namespaces may be off (sysctl kernel.unprivileged_userns_clone, user.max_user_namespaces) or a container may forbid them"
    fi
    ns=()
  fi
fi

if [ "$1" = --probe ]; then
  if [ ${#ns[@]} -eq 0 ]; then echo "$why"; exit 1; fi
  exit 0
fi
if [ ${#ns[@]} -eq 0 ]; then echo "loopback-ns: $why" >&2; exit 1; fi
exec env LU_LOOPBACK_NS_INNER=1 LU_LOOPBACK_NS_DROP_CAPS=$drop "${ns[@]}" "$here/loopback-ns.sh" "$@"
