#!/usr/bin/env bash
# Installs, idempotently, every Debian package and the fonts that building, testing and running
# Lumenor Studio need. Safe to run again: it only installs what is missing. The release is read from
# /etc/os-release and its section of packages.txt is added to the common list; on a system without a
# section the script says which systems it supports and what to install by hand, and stops (set
# LU_SKIP_INSTALL_DEPS=1 to go on with what is installed). A normal user needs sudo only when
# something is missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="$here/packages.txt"

# Sections of packages.txt ("[debian-12]"); the lines before the first are common.
supported="$(sed -nE 's/^\[(.+)\]\s*$/\1/p' "$list" | sed -E 's/^debian-/Debian /' | paste -sd, - | sed 's/,/, /g')"
packages_for() {
  awk -v want="$1" '/^\s*(#|$)/ {next} /^\[/ {sec = $0; gsub(/[][[:space:]]/, "", sec); next}
                    sec == "" || sec == want {print $1}' "$list"
}

os_id=""; os_version=""; os_name="an unknown system"
if [ -r /etc/os-release ]; then
  # shellcheck disable=SC1091 # the running system's, not part of the tree
  os_id="$(. /etc/os-release && printf '%s' "${ID:-}")"
  # shellcheck disable=SC1091
  os_version="$(. /etc/os-release && printf '%s' "${VERSION_ID:-}")"
  # shellcheck disable=SC1091
  os_name="$(. /etc/os-release && printf '%s' "${PRETTY_NAME:-${ID:-unknown}}")"
fi
section="$os_id-${os_version%%.*}"
if ! grep -qx "\[$section\]" "$list" || ! command -v dpkg-query >/dev/null 2>&1; then
  if [ "${LU_SKIP_INSTALL_DEPS:-0}" = 1 ]; then
    echo "install-deps: $os_name is not one of the supported systems ($supported); LU_SKIP_INSTALL_DEPS=1:" \
      "going on with what is installed" >&2
  else
    {
      echo "install-deps: $os_name is not one of the systems these scripts install packages on: $supported."
      echo "Install by hand what these Debian 13 packages provide (your distribution's names differ):"
      packages_for debian-13 | paste -sd' ' - | fold -s -w 100 | sed 's/^/  /'
      echo "In short: a C++20 compiler, CMake >= 3.22, Ninja, pkg-config, Qt >= 6.4 (Base, Declarative,"
      echo "Svg with its image plug-in, 5Compat, Tools, Wayland), FFmpeg (libavcodec, libavutil, libswscale,"
      echo "libavformat), spdlog, fmt, OpenSSL 3, libzip, libpipewire-0.3, Vulkan and glslang, libfuse3,"
      echo "libopus, libjpeg-turbo, Node.js with npm (for the fonts); for the tests Xvfb, ImageMagick, the"
      echo "ffmpeg program, PipeWire with WirePlumber and pipewire-pulse, nginx, fuse3."
      echo "Then run again with LU_SKIP_INSTALL_DEPS=1 to skip this check."
    } >&2
    exit 1
  fi
else
  mapfile -t wanted < <(packages_for "$section")
  missing=()
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "install-deps: $os_name: ${#missing[@]} package(s) missing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
      # sudo that would ask for a password with nobody to type it fails the same way.
      if ! command -v sudo >/dev/null 2>&1 || { ! sudo -n true 2>/dev/null && [ ! -t 0 ]; }; then
        echo "install-deps: $(id -un) is not root and cannot use sudo here; as root, run:" >&2
        echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "(or $here/install-deps.sh as root), then run this again." >&2
        exit 1
      fi
      sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

# Geist fonts (OFL) come from the npm registry; kept out of git, fetched once into qml/resources/fonts.
if ! "$here/fetch-fonts.sh" --check; then
  if ! command -v npm >/dev/null 2>&1; then
    # Node.js and npm (about 420 Debian packages) only when a font is missing. A machine with its own
    # Node.js (not Debian's) already has npm.
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
      echo "install-deps: the Geist fonts are missing and npm is not installed; as root: apt-get install nodejs npm" >&2
      exit 1
    fi
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
  fi
  "$here/fetch-fonts.sh"
fi
