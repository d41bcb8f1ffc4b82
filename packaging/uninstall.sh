#!/usr/bin/env bash
# Removes the desktop launcher and icons; with --purge also the whole per-user install tree.
set -euo pipefail

red=$'\033[31m'; green=$'\033[32m'; cyan=$'\033[36m'; yellow=$'\033[33m'; reset=$'\033[0m'
info() { printf '%s::%s %s\n' "$cyan" "$reset" "$*"; }
ok()   { printf '%s✓%s %s\n' "$green" "$reset" "$*"; }

# A relative XDG variable is invalid and ignored (XDG base directory rules): it would name a folder
# below whatever directory the script happens to run in.
case "${XDG_DATA_HOME:-}" in /*) ;; *) XDG_DATA_HOME="$HOME/.local/share" ;; esac
case "${XDG_CONFIG_HOME:-}" in /*) ;; *) XDG_CONFIG_HOME="$HOME/.config" ;; esac
SETTINGS_FILE="$XDG_CONFIG_HOME/Quillon Software/Lumenor.conf"
INSTALL_ROOT="$XDG_DATA_HOME/Lumenor"
APPLICATIONS_DIR="$XDG_DATA_HOME/applications"
ICONS_DIR="$XDG_DATA_HOME/icons/hicolor"
DESKTOP_ID="lumenor"
DESKTOP_FILE="$APPLICATIONS_DIR/$DESKTOP_ID.desktop"
PURGE=0
ASSUME_YES=0

while [ $# -gt 0 ]; do
  case "$1" in
    --purge|--all) PURGE=1 ;;
    -y|--yes) ASSUME_YES=1 ;;
    -h|--help)
      echo "Usage: uninstall.sh [--purge] [--yes]"
      echo "  (default)  remove the .desktop launcher and icons only."
      echo "  --purge    also delete the install tree at $INSTALL_ROOT."
      echo "  --yes      do not prompt for confirmation."
      exit 0 ;;
    *) printf '%serror:%s unknown argument: %s\n' "$red" "$reset" "$1" >&2; exit 1 ;;
  esac
  shift
done

if [ -f "$DESKTOP_FILE" ]; then
  rm -f "$DESKTOP_FILE"
  ok "Removed $DESKTOP_FILE"
else
  info "No launcher at $DESKTOP_FILE"
fi
for icon in "$ICONS_DIR/scalable/apps/lumenor.svg" "$ICONS_DIR/512x512/apps/lumenor.png"; do
  if [ -e "$icon" ]; then
    rm -f "$icon"
    ok "Removed $icon"
  fi
done

# The launch-at-login entry starts <install root>/current/lumenor.sh: it goes with the tree.
purge_autostart() {
  local entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/Lumenor.desktop"
  if [ -f "$entry" ]; then
    rm -f "$entry"
    ok "Removed $entry"
  fi
}

if [ "$PURGE" = 1 ]; then
  if [ ! -e "$INSTALL_ROOT" ]; then
    info "No install tree at $INSTALL_ROOT"
    purge_autostart
    PURGE=0
  elif [ "$ASSUME_YES" != 1 ]; then
    printf "${yellow}Delete the entire install tree %s? [y/N] ${reset}" "$INSTALL_ROOT"
    answer=""
    read -r answer || true
    case "${answer,,}" in
      y|yes) ;;
      *) info "Kept install tree."; PURGE=0 ;;
    esac
  fi
fi
if [ "$PURGE" = 1 ]; then
  rm -rf "$INSTALL_ROOT"
  ok "Removed $INSTALL_ROOT"
  purge_autostart
fi

if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$APPLICATIONS_DIR" >/dev/null 2>&1 || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1; then
  gtk-update-icon-cache -q -t -f "$ICONS_DIR" >/dev/null 2>&1 || true
fi

ok "Lumenor uninstalled."
if [ "$PURGE" != 1 ]; then
  echo "(App tree kept under $INSTALL_ROOT. Re-run with --purge to remove it.)"
fi
if [ -e "$SETTINGS_FILE" ]; then
  echo "(Settings are kept in $SETTINGS_FILE.)"
fi
