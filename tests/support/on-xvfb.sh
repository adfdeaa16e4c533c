#!/bin/sh
# Runs a command on a virtual X server of its own, optionally with the
# openbox window manager, and ends both by their recorded process ids.
#
#   on-xvfb.sh [--screen WxHxD] [--wm] command [arguments...]
#
# The server picks a free display number itself and writes it to a pipe
# (-displayfd), so that tests started in parallel never race for one, as
# `xvfb-run -a` does. The command's exit code is the script's. A missing
# tool ends it with 1, naming its Debian package.
set -u
screen="1280x1024x24"
wm=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen="$2"; shift 2 ;;
    --wm) wm="openbox"; shift ;;
    *) break ;;
  esac
done
command -v Xvfb >/dev/null 2>&1 || { echo "on-xvfb: Xvfb is missing (Debian package xvfb)" >&2; exit 1; }
if [ -n "$wm" ] && ! command -v openbox >/dev/null 2>&1; then
  echo "on-xvfb: openbox is missing (Debian package openbox)" >&2
  exit 1
fi

work="$(mktemp -d)"
server_pid=""
wm_pid=""
finish() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
# The server writes its display number once it accepts clients.
read -r number <"$work/display" || number=""
if [ -z "$number" ]; then
  echo "on-xvfb: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number"
export DISPLAY
unset WAYLAND_DISPLAY

if [ -n "$wm" ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  # Ready once it owns the window manager selection of screen 0.
  for attempt in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

"$@"
status=$?
exit "$status"
