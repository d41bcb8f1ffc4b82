#!/bin/sh
# Run shim: may be linked from anywhere (e.g. ~/bin); starts the launcher beside its real location.
here=$(dirname "$(readlink -f "$0")")
exec "$here/lumenor.sh" "$@"
