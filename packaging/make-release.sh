#!/usr/bin/env bash
# Builds the release archive Lumenor-<version>-linux-x86_64.zip: both programs with every library,
# Qt plug-in and QML module they need that a desktop does not have (system-libraries.txt lists what
# stays the system's), each ELF file carrying a RUNPATH to the archive's lib/, so that it runs on any
# current x86-64 desktop without a library path from outside.
# Usage: make-release.sh BIN_DIR SOURCE_DIR OUT_DIR VERSION ICON_DIR
#   ICON_DIR: the hicolor tree rendered at build time (NxN/apps/<id>.png)
set -euo pipefail
bin="$1"; src="$2"; out="$3"; version="$4"; icons="$5"
pkg="$src/packaging"
app_id="software.quillon.Lumenor"
qtlib="$(dirname "$(readlink -f "$(ldd "$bin/Lumenor" | awk '/libQt6Core/ {print $3}')")")"
qtdir="$qtlib/qt6"
stage="$out/Lumenor-$version"
zipfile="$out/Lumenor-$version-linux-x86_64.zip"
cache="${LU_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumenor-release}"

# FFmpeg: an LGPL build with only the codecs Lumenor uses (Debian's own is GPL and needs ~60 libraries).
ffmpeg="$("$pkg/build-ffmpeg.sh" "$cache/ffmpeg")"

rm -rf "$stage" "$zipfile"
mkdir -p "$stage/lib" "$stage/plugins" "$stage/qml"

install -m 0755 "$bin/Lumenor" "$bin/lu-updater" "$stage/"
strip --strip-unneeded "$stage/Lumenor" "$stage/lu-updater"
install -m 0644 "$bin/lumenor.rcc" "$stage/"
install -m 0755 "$pkg/lumenor.sh" "$pkg/lumenor-run.sh" "$pkg/install.sh" "$pkg/uninstall.sh" "$stage/"
install -m 0644 "$pkg/$app_id.desktop" "$pkg/$app_id.metainfo.xml" "$src/LICENSE" "$stage/"
install -m 0644 "$pkg/icons/lumenor.svg" "$stage/lumenor.svg"
install -m 0644 "$icons/512x512/apps/$app_id.png" "$stage/lumenor.png"
mkdir -p "$stage/icons"
cp -r "$icons" "$stage/icons/hicolor"
printf '%s\n' "$version" > "$stage/VERSION"
# Qt finds its plug-ins and QML modules beside the binary through qt.conf, so no search path has to be
# exported: an exported one would leak into every program Lumenor starts (browser, pkexec, pactl).
printf '[Paths]\nPrefix=.\nLibraries=lib\nPlugins=plugins\nQmlImports=qml\n' > "$stage/qt.conf"

# Plug-ins: X11 and Wayland platforms (and offscreen, for headless runs) with their shell, decoration
# and GL integrations, image formats, TLS, input methods, icon engines, network information. Not the
# framebuffer, eglfs, VNC or minimal platforms, nor the evdev/tslib input used only by those.
for p in platforms/libqxcb.so platforms/libqwayland-egl.so platforms/libqwayland-generic.so \
         platforms/libqoffscreen.so wayland-shell-integration/libxdg-shell.so wayland-decoration-client \
         wayland-graphics-integration-client xcbglintegrations imageformats tls platforminputcontexts \
         iconengines networkinformation; do
  [ -e "$qtdir/plugins/$p" ] || continue
  mkdir -p "$stage/plugins/$(dirname "$p")"
  cp -rL "$qtdir/plugins/$p" "$stage/plugins/$(dirname "$p")/"
done
# QML modules the user interface imports, and their dependencies; of the Controls styles only Basic,
# the one the interface names; no Dialogs, which it does not use.
for m in QtQml QtQuick QtCore; do
  [ -d "$qtdir/qml/$m" ] && cp -rL "$qtdir/qml/$m" "$stage/qml/"
done
rm -rf "$stage"/qml/QtQuick/Controls/{Fusion,Imagine,Material,Universal,designer} "$stage/qml/QtQuick/Dialogs"

# Libraries: everything the programs, plug-ins and QML modules need that is not the system's.
mapfile -t elves < <(find "$stage" -type f \( -name '*.so' -o -name Lumenor -o -name lu-updater \))
"$pkg/collect-libs.py" "$pkg/system-libraries.txt" --lib-dir "$ffmpeg/lib" "${elves[@]}" > "$out/bundled.tsv"
while IFS=$'\t' read -r name path; do
  cp -L "$path" "$stage/lib/$name"
  chmod 0644 "$stage/lib/$name"
done < "$out/bundled.tsv"
# ICU's data without the localized-name tables Qt never reads (31 MB -> 17 MB).
if ls "$stage"/lib/libicudata.so.* >/dev/null 2>&1; then
  for f in "$stage"/lib/libicudata.so.*; do
    "$pkg/trim-icu-data.sh" "$f" "$f.trimmed" && mv "$f.trimmed" "$f"
  done
fi

# RUNPATH to lib/ from wherever each file lies; DT_RUNPATH (not DT_RPATH), so LD_LIBRARY_PATH can
# still override it when debugging.
while IFS= read -r -d '' f; do
  case "$(head -c 4 "$f" | od -An -c | tr -d ' ')" in *ELF*) ;; *) continue ;; esac
  rel="$(realpath --relative-to="$(dirname "$f")" "$stage/lib")"
  if [ "$rel" = . ]; then rp="\$ORIGIN"; else rp="\$ORIGIN/$rel"; fi
  # The install script copies lu-updater to the install root, beside current/.
  [ "$(basename "$f")" = lu-updater ] && rp="\$ORIGIN/lib:\$ORIGIN/current/lib"
  patchelf --set-rpath "$rp" "$f"
done < <(find "$stage" -type f \( -name '*.so*' -o -name Lumenor -o -name lu-updater \) -print0)

# Licences of everything bundled, from the Debian packages' copyright files.
cut -f2 "$out/bundled.tsv" | "$pkg/third-party-notices.py" "$stage/third-party-notices.txt" "$src" "$version" \
  "$qtdir/plugins/platforms/libqxcb.so" "$qtdir/plugins/platforms/libqwayland-egl.so" \
  "$qtdir/plugins/imageformats/libqsvg.so" "$qtdir/qml/QtQuick/Controls/Basic" "$qtdir/qml/QtQuick/Shapes" \
  "$qtdir/qml/QtQuick/Layouts" "$qtdir/qml/QtQuick/Window" \
  "$qtdir/qml/QtCore" "$qtdir/qml/QtQml/WorkerScript" -

(cd "$stage" && zip -qr9 --symlinks "$zipfile" .)
echo "$zipfile"
