#!/bin/sh
# Starts build/shell/brushwell under a virtual X server over a copy of the
# shipped data, with the toolbar's captions and large icons switched on,
# and saves two screenshots for a person to look at: the full view
# (build/screenshots/full-view.png) and, after Ctrl+Alt+M and a search, the
# unfolded mini view (build/screenshots/mini-view.png). Checks that the
# strip is narrower than the full view, that the pictures are not blank,
# and that the program ends on Alt+F4 with 0 after Ctrl+Alt+F.
# Arguments: the build folder.
set -u
build="$1"
helpers="$(cd "$(dirname "$0")" && pwd)/xvfb-window.sh"
. "$helpers"
require_tools views-screenshots Xvfb:xvfb xdotool:xdotool import:imagemagick identify:imagemagick
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prepare_shipped_data views-screenshots "$build" "$work"
printf '[Toolbar]\r\nShowCaption=1\r\nLargeIcons=1\r\n' >>"$work/user/Brushwell.ini"
full="$build/screenshots/full-view.png"
mini="$build/screenshots/mini-view.png"
rm -f "$full" "$mini"

cat >"$work/run.sh" <<'SCRIPT'
#!/bin/sh
. "$4"
show_main_window "$1" 1200 640
import -window root "$2"
xdotool key ctrl+alt+m
sleep 1.5
xdotool type --delay 120 "hao"
sleep 2
import -window root "$3"
strip="$(xdotool search --onlyvisible --name '^Brushwell$' | head -1)"
width="$(xdotool getwindowgeometry "$strip" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
echo "mini view width: $width"
[ "${width:-0}" -lt 1000 ] || { echo "the mini view is as wide as the full view"; kill "$pid"; exit 4; }
xdotool key ctrl+alt+f
sleep 1.5
end_with_alt_f4 "$pid"
SCRIPT
BRUSHWELL_DATA_HOME="$work/user" BRUSHWELL_SHARED_DATA="$work/shared" \
  "$(dirname "$0")/../../support/on-xvfb.sh" --screen 1280x800x24 sh "$work/run.sh" "$build/shell/brushwell" "$full" "$mini" \
  "$helpers"
check_run_and_screenshots views-screenshots $? "$full" "$mini"
echo "views-screenshots: $full and $mini saved; the program ended on Alt+F4 with 0"
