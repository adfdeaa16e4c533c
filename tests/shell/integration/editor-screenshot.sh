#!/bin/sh
# Starts build/shell/brushwell under a virtual X server over a copy of the
# shipped data with the sample document on its command line, so that the
# document editor opens beside the main window; places both windows, saves
# a screenshot of the screen for a person to look at
# (build/screenshots/editor-window.png), then ends the program with Alt+F4
# in the main window, which closes the editor first, and checks the exit
# code, that the editor took the document and that the picture is not
# blank.
# Arguments: the build folder, the source folder.
set -u
build="$1"
source="$2"
helpers="$(cd "$(dirname "$0")" && pwd)/xvfb-window.sh"
. "$helpers"
require_tools editor-screenshot Xvfb:xvfb xdotool:xdotool import:imagemagick identify:imagemagick
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prepare_shipped_data editor-screenshot "$build" "$work"
cp "$source/tests/document/data/sample.bwdoc" "$work/sample.bwdoc"
shot="$build/screenshots/editor-window.png"
rm -f "$shot"

cat >"$work/run.sh" <<'SCRIPT'
#!/bin/sh
. "$4"
"$1" "$3" &
pid=$!
window="$(find_main_window)"
[ -n "$window" ] || { echo "no main window"; kill "$pid"; exit 2; }
editor=""
for attempt in $(seq 1 40); do
  editor="$(xdotool search --onlyvisible --name '^sample\.bwdoc' 2>/dev/null | head -1)"
  [ -n "$editor" ] && break
  sleep 0.5
done
[ -n "$editor" ] || { echo "no editor window titled sample.bwdoc"; kill "$pid"; exit 2; }
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 560 760
xdotool windowmove --sync "$editor" 580 0
xdotool windowsize --sync "$editor" 1000 760
sleep 1.5
import -window root "$2"
xdotool windowfocus --sync "$window"
sleep 0.5
end_with_alt_f4 "$pid"
SCRIPT
BRUSHWELL_DATA_HOME="$work/user" BRUSHWELL_SHARED_DATA="$work/shared" \
  "$(dirname "$0")/../../support/on-xvfb.sh" --screen 1600x1000x24 sh "$work/run.sh" "$build/shell/brushwell" "$shot" \
  "$work/sample.bwdoc" "$helpers"
check_run_and_screenshots editor-screenshot $? "$shot"
# The editor's close put the document into its recent list.
if ! grep -q "sample.bwdoc" "$work/user/Brushwell_MRU.lst" 2>/dev/null; then
  echo "editor-screenshot: the editor's recent list does not hold the sample" >&2
  exit 1
fi
echo "editor-screenshot: $shot saved; the program ended on Alt+F4 with 0"
