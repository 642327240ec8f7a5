# Sourced: the environment every Wine process of the project runs in.
# Needs WINEPREFIX and the folder for HOME set by the caller (prepare_prefix does both).

export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d;winealsa.drv,winepulse.drv=d"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8

# use_prefix DIR: the prefix in DIR and its own HOME for every Wine call that follows.
use_prefix() {
  export HOME="$1/home" XDG_DATA_HOME="$1/xdg" XDG_CONFIG_HOME="$1/home/.config"
  export WINEPREFIX="$1/prefix"
}

# prepare_prefix DIR: a fresh Wine prefix with its own HOME, German fonts set up,
# real user folders and no Z: drive, so walks over all drives stay inside it.
prepare_prefix() {
  local root=$1
  rm -rf "$root"
  mkdir -p "$root/home" "$root/xdg"
  use_prefix "$root"
  wineboot --init >/dev/null 2>&1 </dev/null
  wineserver -w
  local user_dir
  user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
  for d in Desktop Documents Pictures Music Videos Downloads; do
    if [ -L "$user_dir/$d" ]; then rm "$user_dir/$d"; mkdir -p "$user_dir/$d"; fi
  done
  rm -f "$WINEPREFIX/dosdevices/z:"
  cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  cat > "$root/fonts.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
"MS Sans Serif"="Liberation Sans"
"Tahoma"="Liberation Sans"
REG
  wine regedit /S "$root/fonts.reg" >/dev/null 2>&1 </dev/null
  wineserver -w
}

# start_display: a virtual X display with a window manager, unless one is given.
start_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${QX_FORCE_XVFB:-}" ]; then return; fi
  local n=$((90 + RANDOM % 400))
  while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  # openbox has taken the display once it announces itself on the root window.
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
}

# stop_display: ends the display and window manager start_display started, and waits
# for them. Never fails, so that it runs to the end inside an exit trap under set -e.
stop_display() {
  local pid
  for pid in ${WM_PID:-} ${XVFB_PID:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  WM_PID='' XVFB_PID=''
}

# start_wineserver: a persistent server, started outside ctest so its services
# do not inherit ctest's output pipe.
start_wineserver() {
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

# stop_wine: ends every process of the prefix and its server (if one runs) and waits
# until the server is gone. Never fails.
stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# processes_with NAME=VALUE: the ids of the running processes started with that
# variable in their environment (Wine's programs and server carry WINEPREFIX), one a line.
processes_with() {
  local p
  for p in /proc/[0-9]*; do
    if grep -qzxF -- "$1" "$p/environ" 2>/dev/null; then echo "${p#/proc/}"; fi
  done
}

# hold_desktop EXE: starts the desktop holder (tests/support/desktophalter) with its
# output going nowhere and waits until Wine's desktop process runs, so that no test under
# ctest starts it (it would keep ctest's output pipe open).
hold_desktop() {
  wine "$1" </dev/null >/dev/null 2>&1 &
  local p i
  for i in $(seq 300); do
    for p in $(processes_with "WINEPREFIX=$WINEPREFIX"); do
      if tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q 'explorer.exe /desktop'; then return 0; fi
    done
    sleep 0.1
  done
  echo "hold_desktop: Wine's desktop process did not start" >&2
  return 1
}

# start_test_wine DIR [keep]: what the tests and benchmarks run in: a fresh prefix in DIR
# (with "keep", the one left there by an earlier run, if any), a virtual display of their
# own, a persistent server and the desktop holder; the exit trap it sets stops them again.
start_test_wine() {
  local root=$1
  if [ "${2:-}" = keep ] && [ -d "$root/prefix" ]; then
    use_prefix "$root"
  else
    prepare_prefix "$root"
  fi
  QX_FORCE_XVFB=1 start_display
  trap 'stop_wine; stop_display' EXIT
  start_wineserver
  hold_desktop build/tests/desktophalter.exe
}
