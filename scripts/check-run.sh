#!/usr/bin/env bash
# Checks the README's run command as a new user meets it: without a display it must
# exit 0, leave a fresh screenshot and leave nothing running (no virtual display, window
# manager, wineserver or Wine program of that run).
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/wine-env.sh
marke="QX_RUN_CHECK=$$-$RANDOM"
shot=build/quendrix-screenshot.png
env -u DISPLAY "$marke" bash scripts/run.sh
status=$?
fehler=0
if [ "$status" != 0 ]; then
  echo "check-run: scripts/run.sh exited with status $status" >&2
  fehler=1
fi
if [ ! -s "$shot" ]; then
  echo "check-run: no screenshot at $shot" >&2
  fehler=1
fi
# Whatever the run started carries its marker; give ended processes a moment to go.
for _ in $(seq 50); do
  [ -z "$(processes_with "$marke")" ] && break
  sleep 0.1
done
for p in $(processes_with "$marke"); do
  echo "check-run: left running: $p $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)" >&2
  kill "$p" 2>/dev/null
  fehler=1
done
[ "$fehler" = 0 ] && echo "check-run: scripts/run.sh exited 0 and left nothing running"
exit "$fehler"
