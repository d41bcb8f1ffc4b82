# Writes IconData.js: every icon's SVG text keyed by name, so that LuIcon can recolour the stroke
# itself. Tinting this way needs no shader effect and therefore also works with the software renderer.
# Usage: cmake -DICON_DIR=<dir> -DOUTPUT=<file> -P IconData.cmake
file(GLOB icons "${ICON_DIR}/*.svg")
list(SORT icons)
set(js ".pragma library\n// Generated from resources/icons/*.svg at build time; do not edit.\nvar svg = {\n")
foreach(f IN LISTS icons)
  get_filename_component(name "${f}" NAME_WE)
  file(READ "${f}" text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REGEX REPLACE "[\r\n]+ *" " " text "${text}")
  string(STRIP "${text}" text)
  string(APPEND js "    \"${name}\": \"${text}\",\n")
endforeach()
string(APPEND js "};\n")
file(WRITE "${OUTPUT}.tmp" "${js}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
