#!/usr/bin/env bash
# Builds everything and starts Quendrix under Wine in the project's own prefix.
# Without an X display it starts a virtual one, waits for the main window,
# saves a screenshot to build/quendrix-screenshot.png, closes the program and
# stops everything it started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
repo=$(pwd)
. scripts/wine-env.sh
root="$repo/build/wine-run"
if [ -d "$root/prefix" ]; then
  export HOME="$root/home" XDG_DATA_HOME="$root/xdg" XDG_CONFIG_HOME="$root/home/.config" WINEPREFIX="$root/prefix"
else
  prepare_prefix "$root"
fi
mkdir -p "$WINEPREFIX/drive_c/Quendrix"
cp build/quendrix/Quendrix.exe "$WINEPREFIX/drive_c/Quendrix/Quendrix.exe"
exe='C:\Quendrix\Quendrix.exe'

if [ -n "${DISPLAY:-}" ]; then
  exec wine "$exe"
fi

start_display
trap 'stop_wine; stop_display' EXIT
shot="$repo/build/quendrix-screenshot.png"
rm -f "$shot"
wine "$exe" >/dev/null 2>&1 &
shown=''
for _ in $(seq 600); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Quendrix'; then shown=1; break; fi
  sleep 0.1
done
if [ -z "$shown" ]; then
  echo "run: the main window did not appear within 60 s" >&2
  exit 1
fi
# The start timers finish the look within a second; give them some room.
sleep 3
import -window root "$shot"
echo "screenshot: $shot"
# Closed as a user would; a question on the way out (no Start-menu entry) is not answered.
wine taskkill /im Quendrix.exe >/dev/null 2>&1 || true
timeout 10 wineserver -w 2>/dev/null || true
