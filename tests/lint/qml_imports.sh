#!/usr/bin/env bash
# No QML file of the interface imports Qt5Compat: its graphical effects pull Qt Shader Tools (GPL-3
# only) into the release archive, and the software renderer does not draw them anyway.
# Usage: qml_imports.sh SOURCE_DIR
set -euo pipefail
src="$1"
mapfile -t files < <(find "$src/qml" -name '*.qml' -o -name '*.js' | sort)
[ ${#files[@]} -gt 0 ] || { echo "qml_imports.sh: no QML files under $src/qml" >&2; exit 1; }
if hits=$(grep -nE '^[[:space:]]*import[[:space:]]+Qt5Compat' "${files[@]}"); then
  printf 'FAIL: Qt5Compat imported:\n%s\n' "$hits"
  exit 1
fi
echo "qml_imports.sh: ${#files[@]} files, none imports Qt5Compat; 1 passed, 0 failed"
