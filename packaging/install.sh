#!/usr/bin/env bash
# Installs Lumenor for the current user from an unpacked release archive; no administrator rights.
set -euo pipefail

red=$'\033[31m'; green=$'\033[32m'; cyan=$'\033[36m'; reset=$'\033[0m'
err()  { printf '%serror:%s %s\n' "$red" "$reset" "$*" >&2; exit 1; }
info() { printf '%s::%s %s\n' "$cyan" "$reset" "$*"; }
ok()   { printf '%s✓%s %s\n' "$green" "$reset" "$*"; }

SRC_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# A relative XDG_DATA_HOME is invalid and ignored (XDG base directory rules).
case "${XDG_DATA_HOME:-}" in /*) ;; *) XDG_DATA_HOME="$HOME/.local/share" ;; esac
INSTALL_ROOT="$XDG_DATA_HOME/Lumenor"
VERSIONS_DIR="$INSTALL_ROOT/versions"
CURRENT_LINK="$INSTALL_ROOT/current"
APPLICATIONS_DIR="$XDG_DATA_HOME/applications"
ICONS_DIR="$XDG_DATA_HOME/icons/hicolor"
# The reverse-DNS application id names the desktop entry, the icons and the AppStream metadata.
DESKTOP_ID="software.quillon.Lumenor"
DESKTOP_FILE="$APPLICATIONS_DIR/$DESKTOP_ID.desktop"
LEGACY_DESKTOP_FILE="$APPLICATIONS_DIR/lumenor.desktop"
DESKTOP_TEMPLATE="$DESKTOP_ID.desktop.in"
REQUIRED=(Lumenor lumenor.sh lu-updater lumenor.rcc "$DESKTOP_TEMPLATE")

VERSION=""
while [ $# -gt 0 ]; do
  case "$1" in
    --version) [ $# -ge 2 ] || err "--version needs a value"; VERSION="$2"; shift 2 ;;
    --version=*) VERSION="${1#--version=}"; shift ;;
    -h|--help)
      echo "Usage: install.sh [--version X.Y.Z]"
      echo "Installs Lumenor for the current user under $INSTALL_ROOT."
      echo "Run it from the root of an extracted Lumenor release .zip."
      exit 0 ;;
    *) err "unknown argument: $1" ;;
  esac
done

# One rule with the update client and the signing script: the VERSION file's first line, trimmed.
if [ -z "$VERSION" ] && [ -f "$SRC_DIR/VERSION" ]; then
  IFS= read -r VERSION < "$SRC_DIR/VERSION" || true
  VERSION="${VERSION#"${VERSION%%[![:space:]]*}"}"
  VERSION="${VERSION%"${VERSION##*[![:space:]]}"}"
fi
[ -n "$VERSION" ] || err "no version: pass --version X.Y.Z or ship a VERSION file in the zip"
# The version names a directory under versions/: only a plain version (dotted numbers, an optional
# -/+ suffix) may, never "..", a slash or white space.
if ! [[ "$VERSION" =~ ^[0-9]+(\.[0-9]+)*([-+][0-9A-Za-z]+(\.[0-9A-Za-z]+)*)?$ ]]; then
  err "invalid version string: '$VERSION'"
fi

for f in "${REQUIRED[@]}"; do
  [ -e "$SRC_DIR/$f" ] || err "missing '$f' in '$SRC_DIR' — run this from an extracted Lumenor release zip"
done

STAGE="$VERSIONS_DIR/.stage-$VERSION.$$"
TARGET_VERSION_DIR="$VERSIONS_DIR/$VERSION"
TMP_LINK="$CURRENT_LINK.new.$$"

info "Installing Lumenor $VERSION for $(whoami) → $INSTALL_ROOT"

mkdir -p "$VERSIONS_DIR"
rm -rf "$STAGE"
mkdir -p "$STAGE"
shopt -s dotglob nullglob
for entry in "$SRC_DIR"/*; do
  name="$(basename "$entry")"
  case "$name" in install.sh|uninstall.sh) continue ;; esac
  cp -a "$entry" "$STAGE/"
done
shopt -u dotglob nullglob
chmod +x "$STAGE/Lumenor" "$STAGE/lu-updater" "$STAGE/lumenor.sh" 2>/dev/null || true

OLD_DIR=""
if [ -e "$TARGET_VERSION_DIR" ]; then
  info "Version $VERSION already present — refreshing it"
  # The directory may be the active one: current must never name a missing or half-deleted tree.
  # It moves to the complete copy first; the old directory steps aside, a hard-linked twin of the
  # copy takes the version's name, current comes back to it below, and only then is the old removed.
  OLD_DIR="$VERSIONS_DIR/.old-$VERSION.$$"
  TWIN="$VERSIONS_DIR/.twin-$VERSION.$$"
  rm -rf "$OLD_DIR" "$TWIN"
  if [ "$(readlink "$CURRENT_LINK" 2>/dev/null || true)" = "versions/$VERSION" ]; then
    rm -f "$TMP_LINK"
    ln -s "versions/$(basename "$STAGE")" "$TMP_LINK"
    mv -fT "$TMP_LINK" "$CURRENT_LINK"
  fi
  cp -al "$STAGE" "$TWIN"
  mv -T "$TARGET_VERSION_DIR" "$OLD_DIR"
  mv -T "$TWIN" "$TARGET_VERSION_DIR"
else
  mv -T "$STAGE" "$TARGET_VERSION_DIR"
fi
ok "Laid down versions/$VERSION/"

# Every library the programs, plug-ins and QML modules need is either in lib/ or the system's; a
# missing system one is named now, with its package, rather than by the loader at the first start.
if [ -x "$TARGET_VERSION_DIR/missing-libs.sh" ]; then
  if "$TARGET_VERSION_DIR/missing-libs.sh" "$TARGET_VERSION_DIR"; then
    ok "Every library Lumenor needs is present"
  else
    printf '%swarning:%s Lumenor will not start until the packages above are installed (no reinstall needed then)\n' \
      "$red" "$reset" >&2
  fi
fi

cp "$TARGET_VERSION_DIR/lu-updater" "$INSTALL_ROOT/lu-updater.new.$$"
chmod +x "$INSTALL_ROOT/lu-updater.new.$$"
mv -f "$INSTALL_ROOT/lu-updater.new.$$" "$INSTALL_ROOT/lu-updater"
ok "Installed lu-updater at install root"

rm -f "$TMP_LINK"
ln -s "versions/$VERSION" "$TMP_LINK"
mv -fT "$TMP_LINK" "$CURRENT_LINK"
ok "current -> versions/$VERSION"
if [ -n "$OLD_DIR" ]; then
  rm -rf "$OLD_DIR" "$STAGE"
fi
# A version that once failed to start is not updated to again automatically (the updater's loop
# guard); installing it by hand is the user's explicit choice, so the mark goes.
if [ -e "$INSTALL_ROOT/.failed-launch" ]; then
  failed="$(head -c 256 "$INSTALL_ROOT/.failed-launch" 2>/dev/null | tr -d '[:space:]' || true)"
  rm -f "$INSTALL_ROOT/.failed-launch"
  ok "Cleared the failed-start mark${failed:+ of $failed}: updates to every version are offered again"
fi

icon_done=0
if [ -d "$SRC_DIR/icons/hicolor" ]; then
  # Every size rendered at build time (16 to 512 and scalable), named after the application id.
  for icon in "$SRC_DIR"/icons/hicolor/*/apps/"$DESKTOP_ID".*; do
    size="$(basename "$(dirname "$(dirname "$icon")")")"
    if mkdir -p "$ICONS_DIR/$size/apps" && cp "$icon" "$ICONS_DIR/$size/apps/"; then icon_done=1; fi
  done
elif [ -f "$SRC_DIR/lumenor.svg" ]; then
  if mkdir -p "$ICONS_DIR/scalable/apps" && cp "$SRC_DIR/lumenor.svg" "$ICONS_DIR/scalable/apps/$DESKTOP_ID.svg"; then
    icon_done=1
  fi
fi
if [ "$icon_done" = 1 ]; then ok "Installed app icon"; else info "No icon shipped in zip — skipping"; fi

# Desktop Entry quoting. A string value escapes backslash, newline, tab and carriage return; an Exec
# argument is also put in double quotes with ", `, $ and \ escaped inside them, and a literal % is %%.
desktop_string() {
  local s="$1"
  s="${s//\\/\\\\}"; s="${s//$'\n'/\\n}"; s="${s//$'\t'/\\t}"; s="${s//$'\r'/\\r}"
  printf '%s' "$s"
}
desktop_exec_arg() {
  local s="$1"
  s="${s//\\/\\\\}"; s="${s//\"/\\\"}"; s="${s//\`/\\\`}"; s="${s//\$/\\\$}"; s="${s//%/%%}"
  printf '"%s"' "$(desktop_string "$s")"
}

mkdir -p "$APPLICATIONS_DIR"
if [ -f "$LEGACY_DESKTOP_FILE" ]; then
  rm -f "$LEGACY_DESKTOP_FILE"
  info "Replaced the old launcher $LEGACY_DESKTOP_FILE"
fi
# The one desktop entry template (the packagers' install uses it too), with this install's paths.
exec_arg="$(desktop_exec_arg "$CURRENT_LINK/lumenor.sh")"
try_exec="$(desktop_string "$CURRENT_LINK/lumenor.sh")"
{
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in \#*) continue ;; esac
    # Quoted replacements: bash 5.2 would otherwise read "&" in a path as the matched text.
    line="${line//@LU_DESKTOP_EXEC@/"$exec_arg"}"
    printf '%s\n' "${line//@LU_DESKTOP_TRYEXEC@/"$try_exec"}"
  done < "$SRC_DIR/$DESKTOP_TEMPLATE"
  printf 'X-AppVersion=%s\n' "$(desktop_string "$VERSION")"
} > "$DESKTOP_FILE"
chmod 0644 "$DESKTOP_FILE"
ok "Installed launcher → $DESKTOP_FILE"

if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database "$APPLICATIONS_DIR" >/dev/null 2>&1 || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1; then
  gtk-update-icon-cache -q -t -f "$ICONS_DIR" >/dev/null 2>&1 || true
fi

ok "Lumenor $VERSION installed."
echo "   Start it from your application menu (search for \"Lumenor\") or run $CURRENT_LINK/lumenor.sh"
echo "   Future updates apply in place under $INSTALL_ROOT (no reinstall needed)."
