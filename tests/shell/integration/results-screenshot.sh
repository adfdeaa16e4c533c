#!/bin/sh
# Starts build/shell/brushwell under a virtual X server over a copy of the
# shipped data, with a fresh user folder and a seeded settings file, types
# a word into the search box, saves a screenshot of the screen for a person
# to look at (build/screenshots/main-window.png), ends the program with
# Alt+F4 and checks its exit code and that the picture is not blank.
# Arguments: the build folder.
set -u
build="$1"
helpers="$(cd "$(dirname "$0")" && pwd)/xvfb-window.sh"
. "$helpers"
require_tools results-screenshot Xvfb:xvfb xdotool:xdotool import:imagemagick identify:imagemagick
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prepare_shipped_data results-screenshot "$build" "$work"
shot="$build/screenshots/main-window.png"
rm -f "$shot"

cat >"$work/run.sh" <<'SCRIPT'
#!/bin/sh
. "$4"
show_main_window "$1" 1100 700
xdotool type --delay 120 "$3"
sleep 2
import -window root "$2"
end_with_alt_f4 "$pid"
SCRIPT
BRUSHWELL_DATA_HOME="$work/user" BRUSHWELL_SHARED_DATA="$work/shared" \
  "$(dirname "$0")/../../support/on-xvfb.sh" --screen 1280x800x24 sh "$work/run.sh" "$build/shell/brushwell" "$shot" "${2:-hao}" \
  "$helpers"
check_run_and_screenshots results-screenshot $? "$shot"
echo "results-screenshot: $shot saved, the program ended on Alt+F4 with 0"
