#!/usr/bin/env bash
# Builds everything and starts Quendrix under Wine in the project's own prefix.
# Without an X display it starts a virtual one, waits for the main window,
# saves a screenshot to build/quendrix-screenshot.png and closes the program.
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
trap 'wineserver -k 2>/dev/null; stop_display' EXIT
shot="$repo/build/quendrix-screenshot.png"
wine "$exe" >/dev/null 2>&1 &
for _ in $(seq 60); do
  sleep 1
  if xwininfo -root -tree 2>/dev/null | grep -q '"Quendrix'; then break; fi
done
sleep 3
import -window root "$shot"
echo "screenshot: $shot"
wine taskkill /im Quendrix.exe >/dev/null 2>&1 || true
sleep 2
wineserver -k 2>/dev/null || true
