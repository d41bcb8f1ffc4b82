#!/usr/bin/env bash
# Builds the release archive Lumenor-<version>-linux-x86_64.zip from built programs, with the Qt
# libraries, plug-ins and QML modules they need, so that it runs through lumenor.sh on a
# Debian-family desktop. Usage: make-release.sh BIN_DIR SOURCE_DIR OUT_DIR VERSION ICON_RENDERER
set -euo pipefail
bin="$1"; src="$2"; out="$3"; version="$4"; render="$5"
qtlib="$(dirname "$(readlink -f "$(ldd "$bin/Lumenor" | awk '/libQt6Core/ {print $3}')")")"
qtdir="$qtlib/qt6"
stage="$out/Lumenor-$version"
zipfile="$out/Lumenor-$version-linux-x86_64.zip"

rm -rf "$stage" "$zipfile"
mkdir -p "$stage/lib" "$stage/plugins" "$stage/qml"

install -m 0755 "$bin/Lumenor" "$bin/lu-updater" "$stage/"
install -m 0644 "$bin/lumenor.rcc" "$stage/"
install -m 0755 "$src/packaging/lumenor.sh" "$src/packaging/lumenor-run.sh" \
  "$src/packaging/install.sh" "$src/packaging/uninstall.sh" "$stage/"
install -m 0644 "$src/packaging/lumenor.desktop.in" "$stage/lumenor.desktop.in"
install -m 0644 "$src/packaging/icons/lumenor.svg" "$stage/lumenor.svg"
printf '%s\n' "$version" > "$stage/VERSION"
# The raster icon is rendered from the scalable one at package time.
QT_QPA_PLATFORM=offscreen "$render" "$src/packaging/icons/lumenor.svg" "$stage/lumenor.png" 512

# Plug-ins: X11 and Wayland platforms with their shell and decoration plug-ins, image formats,
# TLS, input contexts, GL integration; and the offscreen platform for headless runs.
for d in platforms wayland-shell-integration wayland-decoration-client wayland-graphics-integration-client \
         xcbglintegrations imageformats tls platforminputcontexts iconengines egldeviceintegrations generic \
         networkinformation platformthemes; do
  [ -d "$qtdir/plugins/$d" ] && cp -rL "$qtdir/plugins/$d" "$stage/plugins/"
done
# QML modules the user interface imports, and their dependencies.
for m in QtQml QtQuick Qt5Compat QtCore; do
  [ -d "$qtdir/qml/$m" ] && cp -rL "$qtdir/qml/$m" "$stage/qml/"
done

# Libraries: Qt, logging, and what Qt itself needs that a desktop without Qt 6 lacks. Base system
# libraries (glibc, libstdc++, GL, X11/xcb core, fonts), FFmpeg, PipeWire, OpenSSL and Vulkan
# come from the system.
keep='^(libQt6|libspdlog|libfmt|libicu|libdouble-conversion|libb2|libpcre2-16|libmd4c|libxkbcommon|libxcb-(icccm|image|keysyms|render-util|cursor|xkb|util)|libwayland-cursor)'
collect() {
  find "$stage" -type f \( -name '*.so*' -o -name Lumenor -o -name lu-updater \) -print0 |
    xargs -0 ldd 2>/dev/null | awk '/=> \// {print $1" "$3}' | sort -u
}
for round in 1 2 3; do
  added=0
  while read -r name path; do
    if [[ "$name" =~ $keep ]] && [ ! -e "$stage/lib/$name" ]; then
      cp -L "$path" "$stage/lib/$name"
      added=1
    fi
  done < <(collect)
  [ "$added" = 1 ] || break
done

(cd "$stage" && zip -qr9 "$zipfile" .)
echo "$zipfile"
