#!/usr/bin/env bash
# Launcher: points Lumenor at the libraries, plug-ins and QML modules shipped beside it.
# Paths stay textual (no symlink resolution), so a start through <root>/current keeps using current.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export LD_LIBRARY_PATH="$here/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export QT_PLUGIN_PATH="$here/plugins"
export QML_IMPORT_PATH="$here/qml"
exec "$here/Lumenor" "$@"
