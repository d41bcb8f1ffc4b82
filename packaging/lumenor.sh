#!/usr/bin/env bash
# Launcher: starts Lumenor from its version directory. The programs find their libraries through
# their RUNPATH and Qt its plug-ins and QML modules through qt.conf beside them, so nothing is
# exported that would leak into the programs Lumenor starts. Paths stay textual (no symlink
# resolution), so a start through <root>/current keeps using current.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exec "$here/Lumenor" "$@"
