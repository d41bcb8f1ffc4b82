#!/usr/bin/env bash
# Launcher: starts Lumenor from its version directory. The programs find their libraries through
# their RUNPATH and Qt its plug-ins and QML modules through qt.conf beside them, so nothing is
# exported that would leak into the programs Lumenor starts. Paths stay textual (no symlink
# resolution), so a start through <root>/current keeps using current.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# A switch that lu-updater did not see through (it was killed, or the disk filled) leaves the
# sentinel in the active version. Each start of that version by the user counts as an attempt (the
# helper counts its own, flagged --just-updated), and the start after the third failed one goes back
# to the previous version and marks this one, as the helper would have done.
settle_unconfirmed_switch() {
  local real versions root ver n prev prevver stamp
  real="$(cd "$here" && pwd -P)"
  versions="$(dirname "$real")"
  root="$(dirname "$versions")"
  ver="$(basename "$real")"
  [ "$(basename "$versions")" = versions ] || return 0
  [ "$(cd "$root/current" 2>/dev/null && pwd -P)" = "$real" ] || return 0
  n="$(head -c 32 "$here/.launch-attempts" 2>/dev/null || true)"
  n="${n//[[:space:]]/}"
  [[ "$n" =~ ^[0-9]+$ ]] || n=0
  if [ "$n" -lt 3 ]; then
    # An attempt that cannot be counted could repeat for ever: treat it like the last one.
    if printf '%s' "$((n + 1))" > "$here/.launch-attempts.tmp.$$" 2>/dev/null &&
       mv -f "$here/.launch-attempts.tmp.$$" "$here/.launch-attempts" 2>/dev/null; then
      return 0
    fi
    rm -f "$here/.launch-attempts.tmp.$$" 2>/dev/null || true
  fi
  prev="$(head -c 4096 "$root/.previous" 2>/dev/null || true)"
  prevver="$(basename "${prev:-.}")"
  if [ -z "$prev" ] || [ "$prevver" = "$ver" ] || [ ! -x "$root/versions/$prevver/Lumenor" ]; then
    echo "lumenor.sh: $ver did not start after 3 attempts and there is no previous version to go back to" >&2
    return 0
  fi
  stamp="$(date -u +%Y-%m-%dT%H:%M:%SZ)"
  if [ "$(head -c 256 "$root/.failed-launch.pending" 2>/dev/null || true)" = "$ver" ]; then
    mv -f "$root/.failed-launch.pending" "$root/.failed-launch" || true
  else
    if ! { printf '%s' "$ver" > "$root/.failed-launch.tmp.$$" && mv -f "$root/.failed-launch.tmp.$$" "$root/.failed-launch"; }; then
      rm -f "$root/.failed-launch.tmp.$$"; : > "$root/.failed-launch" || true
    fi
  fi
  rm -f "$root/current.new.$$"
  if ! { ln -s "versions/$prevver" "$root/current.new.$$" && mv -fT "$root/current.new.$$" "$root/current"; }; then
    rm -f "$root/current.new.$$" || true
    echo "lumenor.sh: could not switch back to $prevver" >&2
    return 0
  fi
  rm -f "$here/.pending-verify" "$here/.launch-attempts" || true
  printf '%s  [lumenor.sh] new version %s failed to start after 3 attempts\n%s  [lumenor.sh] ROLLED BACK current -> %s\n' \
    "$stamp" "$ver" "$stamp" "$prevver" >> "$root/update.log" 2>/dev/null || true
  if [ -e "$root/current/lumenor.sh" ]; then exec "$root/current/lumenor.sh" "$@"; fi
  exec "$root/current/Lumenor" "$@"
}
if [ -e "$here/.pending-verify" ] && [ "${1:-}" != "--just-updated" ]; then
  settle_unconfirmed_switch "$@"
fi

# A library the system lacks stops Lumenor in the loader, before it can say anything: name it and
# its package instead.
if [ -x "$here/missing-libs.sh" ] && ! "$here/missing-libs.sh" "$here/Lumenor"; then
  echo "lumenor.sh: Lumenor cannot start: install the packages named above" >&2
  exit 127
fi
exec "$here/Lumenor" "$@"
