#!/usr/bin/env bash
# Names the shared libraries that the ELF files given (or every ELF file below a directory given)
# need and this system does not have, each with the package that provides it on Debian/Ubuntu, Fedora
# and Arch, so that a missing one is plain before the first start rather than a loader error after.
# Usage: missing-libs.sh FILE_OR_DIR...   (exit 0: all found; 1: some missing, listed on stderr)
# Used by install.sh on the tree it installs and by lumenor.sh when Lumenor cannot start.
set -uo pipefail

# soname (extended regular expression);Debian and Ubuntu;Fedora;Arch. \1 is the regular expression's
# group, @ the soname's major version (Debian's library packages carry it in their names).
table='
^libOpenGL\.so;libopengl0;libglvnd-opengl;libglvnd
^libGL\.so;libgl1;libglvnd-glx;libglvnd
^libGLX\.so;libglx0;libglvnd-glx;libglvnd
^libEGL\.so;libegl1;libglvnd-egl;libglvnd
^libGLdispatch\.so;libglvnd0;libglvnd;libglvnd
^libGLESv2\.so;libgles2;libglvnd-gles;libglvnd
^libgbm\.so;libgbm1;mesa-libgbm;mesa
^libdrm\.so;libdrm2;libdrm;libdrm
^libvulkan\.so;libvulkan1;vulkan-loader;vulkan-icd-loader
^libX11\.so;libx11-6;libX11;libx11
^libX11-xcb\.so;libx11-xcb1;libX11-xcb;libx11
^libXext\.so;libxext6;libXext;libxext
^libXrender\.so;libxrender1;libXrender;libxrender
^libXi\.so;libxi6;libXi;libxi
^libSM\.so;libsm6;libSM;libsm
^libICE\.so;libice6;libICE;libice
^libxcb\.so;libxcb1;libxcb;libxcb
^libxcb-cursor\.so;libxcb-cursor0;xcb-util-cursor;xcb-util-cursor
^libxcb-icccm\.so;libxcb-icccm@;xcb-util-wm;xcb-util-wm
^libxcb-image\.so;libxcb-image@;xcb-util-image;xcb-util-image
^libxcb-keysyms\.so;libxcb-keysyms@;xcb-util-keysyms;xcb-util-keysyms
^libxcb-render-util\.so;libxcb-render-util@;xcb-util-renderutil;xcb-util-renderutil
^libxcb-util\.so;libxcb-util@;xcb-util;xcb-util
^libxcb-([a-z0-9]+)\.so;libxcb-\1@;libxcb;libxcb
^libxkbcommon\.so;libxkbcommon0;libxkbcommon;libxkbcommon
^libxkbcommon-x11\.so;libxkbcommon-x11-0;libxkbcommon-x11;libxkbcommon-x11
^libwayland-(client|cursor|egl)\.so;libwayland-\1@;libwayland-\1;wayland
^libfontconfig\.so;libfontconfig1;fontconfig;fontconfig
^libfreetype\.so;libfreetype6;freetype;freetype2
^libharfbuzz\.so;libharfbuzz0b;harfbuzz;harfbuzz
^libpng16\.so;libpng16-16t64 (Debian 12: libpng16-16);libpng;libpng
^lib(glib|gobject|gio|gmodule|gthread)-2\.0\.so;libglib2.0-0t64 (Debian 12: libglib2.0-0);glib2;glib2
^libdbus-1\.so;libdbus-1-3;dbus-libs;dbus
^libpipewire-0\.3\.so;libpipewire-0.3-0t64 (Debian 12: libpipewire-0.3-0);pipewire-libs;libpipewire
^lib(ssl|crypto)\.so\.3;libssl3t64 (Debian 12: libssl3);openssl-libs;openssl
^libproxy\.so;libproxy1v5;libproxy;libproxy
^lib(gssapi_krb5|krb5|k5crypto|krb5support)\.so;libgssapi-krb5-2;krb5-libs;krb5
^libzstd\.so;libzstd1;libzstd;zstd
^libz\.so;zlib1g;zlib;zlib
^libexpat\.so;libexpat1;expat;expat
^libstdc\+\+\.so;libstdc++6;libstdc++;gcc-libs
^libgcc_s\.so;libgcc-s1;libgcc;gcc-libs
'

hint() {
  local soname="$1" line re deb fed arch group major
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    re="${line%%;*}"
    if [[ "$soname" =~ $re ]]; then
      group="${BASH_REMATCH[1]:-}"
      IFS=';' read -r _ deb fed arch <<<"$line"
      major="${soname##*.so.}"; major="${major%%.*}"
      # Debian writes a hyphen between a name ending in a digit and the version (libxcb-dri3-0).
      deb="${deb//\\1/$group}"; fed="${fed//\\1/$group}"; arch="${arch//\\1/$group}"
      case "$deb" in *[0-9]@*) deb="${deb//@/-$major}" ;; *) deb="${deb//@/$major}" ;; esac
      printf 'Debian/Ubuntu: %s; Fedora: %s; Arch: %s' "$deb" "$fed" "$arch"
      return
    fi
  done <<<"$table"
  printf 'no package known here: find it with apt-file search %s, dnf provides "*/%s" or pacman -F %s' \
    "$soname" "$soname" "$soname"
}

# The first four bytes, read by bash itself: a tree of hundreds of files costs no process per file.
is_elf() {
  local magic=""
  IFS= read -r -n 4 magic < "$1" 2>/dev/null || true
  [ "$magic" = $'\177ELF' ]
}

files=()
for a in "$@"; do
  if [ -d "$a" ]; then
    while IFS= read -r -d '' f; do if is_elf "$f"; then files+=("$f"); fi; done < <(find "$a" -type f -print0 | sort -z)
  elif is_elf "$a"; then
    files+=("$a")
  fi
done
[ ${#files[@]} -gt 0 ] || exit 0
command -v ldd >/dev/null 2>&1 || exit 0

# One ldd for all files: it heads each file's list with "path:" when given more than one.
declare -A needers=()
first="${files[0]##*/}"
while IFS=$'\t' read -r soname who; do
  needers[$soname]+="${needers[$soname]:+, }$who"
done < <(ldd "${files[@]}" 2>/dev/null | awk -v only="$first" -v many="${#files[@]}" '
  many > 1 && /^[^ \t].*:$/ { n = split(substr($0, 1, length($0) - 1), p, "/"); who = p[n]; next }
  /=> not found/ { print $1 "\t" (many > 1 ? who : only) }' | sort -u)
[ ${#needers[@]} -gt 0 ] || exit 0
echo "This system lacks libraries Lumenor needs; install the packages named:" >&2
for soname in $(printf '%s\n' "${!needers[@]}" | sort); do
  printf '  %s (needed by %s)\n    %s\n' "$soname" "${needers[$soname]}" "$(hint "$soname")" >&2
done
exit 1
