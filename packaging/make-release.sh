#!/usr/bin/env bash
# Builds the release archive Lumenor-<version>-linux-x86_64.zip: both programs with every library,
# Qt plug-in and QML module they need that a desktop does not have (system-libraries.txt lists what
# stays the system's), each ELF file carrying a RUNPATH to the archive's lib/, so that it runs on any
# current x86-64 desktop without a library path from outside.
# Beside it, Lumenor-<version>-sources.tar.xz: the exact source of the FFmpeg it carries, the script
# and options that built it, and the versions of Qt and the other libraries with where their source is.
# Both are byte-reproducible: every time stamp is SOURCE_DATE_EPOCH (default: the last commit's time).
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
sources_name="Lumenor-$version-sources.tar.xz"
epoch="${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct 2>/dev/null || true)}"
[ -n "$epoch" ] || epoch="$(stat -c %Y "$src/CMakeLists.txt")"
cache="${LU_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumenor-release}"

# FFmpeg: an LGPL build with only the codecs Lumenor uses (Debian's own is GPL and needs ~60 libraries).
ffmpeg="$("$pkg/build-ffmpeg.sh" "$cache/ffmpeg")"

rm -rf "$stage" "$zipfile" "${out:?}/$sources_name"
mkdir -p "$stage/lib" "$stage/plugins" "$stage/qml"

install -m 0755 "$bin/Lumenor" "$bin/lu-updater" "$stage/"
strip --strip-unneeded "$stage/Lumenor" "$stage/lu-updater"
install -m 0644 "$bin/lumenor.rcc" "$stage/"
install -m 0755 "$pkg/lumenor.sh" "$pkg/lumenor-run.sh" "$pkg/install.sh" "$pkg/uninstall.sh" \
  "$pkg/missing-libs.sh" "$stage/"
# The desktop entry template install.sh fills in, and the metainfo of a self-updating Lumenor.
install -m 0644 "$pkg/$app_id.desktop.in" "$src/LICENSE" "$stage/"
self_update='      <li>Keeps itself up to date with signed updates that roll back when a new version fails to start</li>'
while IFS= read -r line; do
  if [ "$line" = "@LU_METAINFO_SELF_UPDATE@    </ul>" ]; then printf '%s\n    </ul>\n' "$self_update"; else printf '%s\n' "$line"; fi
done < "$pkg/$app_id.metainfo.xml.in" > "$stage/$app_id.metainfo.xml"
chmod 0644 "$stage/$app_id.metainfo.xml"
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
    # Not "trim && mv": a failed trim would ship the whole data file and the script carry on.
    "$pkg/trim-icu-data.sh" "$f" "$f.trimmed"
    mv "$f.trimmed" "$f"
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

# Licences of everything bundled, from the table in packaging/third-party (no package database), with
# the written offer for the LGPL parts; it fails when a bundled file is in no row of the table.
"$pkg/third-party-notices.py" "$stage/third-party-notices.txt" "$version" --root "$stage" --sources "$sources_name"

# The source bundle: FFmpeg exactly as built, and where the source of every other library is.
bundle="$out/Lumenor-$version-sources"
rm -rf "$bundle"
mkdir -p "$bundle/ffmpeg"
cp "$ffmpeg/source/"* "$ffmpeg/build-ffmpeg.sh" "$ffmpeg/configure-options.txt" "$bundle/ffmpeg/"
{
  echo "Lumenor Studio $version: source of the libraries in Lumenor-$version-linux-x86_64.zip"
  echo
  echo "ffmpeg/ holds the exact source of the FFmpeg libraries in lib/ (libavcodec, libavutil, libswscale):"
  echo "the Debian source package (.dsc, upstream tarball, Debian's patches), build-ffmpeg.sh, which built"
  echo "them, and configure-options.txt, the options it used:"
  sed 's/^/  /' "$ffmpeg/configure-options.txt"
  echo
  echo "The other libraries in lib/, plug-ins/ and qml/ are the unmodified Debian builds of these source"
  echo "packages; each is to be had with 'apt-get source PACKAGE=VERSION' from Debian's archive (its"
  echo "snapshot service keeps every version). Qt's upstream source for the same version is at"
  echo "https://download.qt.io/archive/qt/ (submodules/qtbase-everywhere-src-VERSION.tar.xz and so on)."
  while IFS=$'\t' read -r _ path; do
    case "$path" in "$ffmpeg"/*) continue ;; esac
    owner="$(dpkg-query -S "$path" 2>/dev/null | head -n1 | cut -d: -f1 || true)"
    if [ -n "$owner" ]; then dpkg-query -W -f='  ${source:Package} ${source:Version}\n' "$owner" 2>/dev/null || true; fi
  done < "$out/bundled.tsv" | sort -u
} > "$bundle/README.txt"
find "$bundle" -exec touch -h -d "@$epoch" {} +
tar -C "$out" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner --format=gnu \
  -cf - "$(basename "$bundle")" | xz -6 -T1 > "$out/$sources_name"
rm -rf "$bundle"

# Reproducible: the same time stamp on every entry, a fixed order, no owner or extra time fields.
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd "$stage" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | TZ=UTC zip -qX9 --symlinks -@ "$zipfile")
echo "$zipfile"
