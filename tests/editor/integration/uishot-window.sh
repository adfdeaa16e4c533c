#!/bin/sh
# Runs bw-uishot under a virtual X server on the xcb platform: the editor
# window on the sample document at 900 x 650, grabbed into a PNG, which
# must have the window's size and more than one colour.
# Arguments: the bw-uishot program, the output folder.
set -u
uishot="$1"
out="$2/uishot-window.png"
for tool in Xvfb:xvfb identify:imagemagick; do
  if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "uishot-window: ${tool%%:*} is missing (Debian package ${tool#*:})" >&2
    exit 1
  fi
done
mkdir -p "$2"
rm -f "$out"
QT_QPA_PLATFORM=xcb "$(dirname "$0")/../../support/on-xvfb.sh" --screen 1600x1000x24 "$uishot" --size 900x650 "$out" || {
  echo "uishot-window: bw-uishot failed" >&2
  exit 1
}
size="$(identify -format '%w %h' "$out" 2>/dev/null)"
colours="$(identify -format '%k' "$out" 2>/dev/null)"
if [ "$size" != "900 650" ]; then
  echo "uishot-window: the picture is ${size:-missing}, not 900 650" >&2
  exit 1
fi
if [ "${colours:-0}" -lt 2 ]; then
  echo "uishot-window: the picture is of one colour" >&2
  exit 1
fi
echo "uishot-window: $out is 900 x 650 with $colours colours"
