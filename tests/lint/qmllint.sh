#!/usr/bin/env bash
# qmllint over all the QML of the module "Lumenor.Studio", as the build lays the module out (its generated
# qmldir and qmltypes, the QML files, and Main.qml and IconData.js from lumenor.rcc beside them): fails on
# any warning, or when qmllint fails.
# Usage: qmllint.sh QMLLINT QT_QML_DIR MODULE_DIR
#   MODULE_DIR: <import path>/Lumenor/Studio (the build's, or a copy of it).
set -euo pipefail
qmllint=$1 qt_qml=$2 module_dir=$3
import_base=$(cd "$module_dir/../.." && pwd)

[ -f "$module_dir/qmldir" ] || { echo "qmllint.sh: no qmldir in $module_dir" >&2; exit 1; }
mapfile -t files < <(cd "$module_dir" && find . -name '*.qml' | sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "qmllint.sh: no QML files in $module_dir" >&2
  exit 1
fi

# --bare: only the module's own import path and the installed Qt's, never the working directory's.
out=$(cd "$module_dir" && "$qmllint" --bare -I "$import_base" -I "$qt_qml" "${files[@]}" 2>&1) && status=0 || status=$?
[ -n "$out" ] && printf '%s\n' "$out"
warnings=$(grep -c '^Warning' <<<"$out" || true)
echo "qmllint.sh: ${#files[@]} files, $warnings warning(s), qmllint exit $status"
[ "$status" -eq 0 ] && [ "$warnings" -eq 0 ]
