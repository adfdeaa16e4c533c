#!/bin/sh
# Starts build/shell/brushwell under a virtual X server over a copy of the
# shipped data, looks a word up, and saves three screenshots for a person to
# look at: the File menu (build/screenshots/file-menu.png), the Dictionary
# menu (build/screenshots/dictionary-menu.png) and the result list's popup
# menu with its Rank submenu open (build/screenshots/result-popup.png).
# Checks that the pictures are not blank and that the program ends on
# Alt+F4 with 0.
# Arguments: the build folder.
set -u
build="$1"
helpers="$(cd "$(dirname "$0")" && pwd)/xvfb-window.sh"
. "$helpers"
require_tools dictionary-menus-screenshots Xvfb:xvfb xdotool:xdotool import:imagemagick \
  identify:imagemagick
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prepare_shipped_data dictionary-menus-screenshots "$build" "$work"
file_menu="$build/screenshots/file-menu.png"
dictionary_menu="$build/screenshots/dictionary-menu.png"
popup="$build/screenshots/result-popup.png"
rm -f "$file_menu" "$dictionary_menu" "$popup"

cat >"$work/run.sh" <<'SCRIPT'
#!/bin/sh
. "$5"
show_main_window "$1" 1100 700
xdotool type --delay 120 "hao"
sleep 2
# The File menu's title is the first of the menu bar; in an open menu bar
# Right moves on to the next menu: Language, then Dictionary.
xdotool mousemove 20 10 click 1
sleep 1
import -window root "$2"
xdotool key Right Right
sleep 1
import -window root "$3"
xdotool key Escape Escape
sleep 0.5
# A result row near the top: selected, then its popup; Up reaches the last item
# (Rank) and Right opens its submenu.
xdotool mousemove 700 120 click 1
sleep 0.5
xdotool click 3
sleep 1
xdotool key Up Right
sleep 1
import -window root "$4"
xdotool key Escape Escape
sleep 0.5
xdotool windowfocus --sync "$window"
end_with_alt_f4 "$pid"
SCRIPT
BRUSHWELL_DATA_HOME="$work/user" BRUSHWELL_SHARED_DATA="$work/shared" \
  "$(dirname "$0")/../../support/on-xvfb.sh" --screen 1280x800x24 sh "$work/run.sh" "$build/shell/brushwell" "$file_menu" \
  "$dictionary_menu" "$popup" "$helpers"
check_run_and_screenshots dictionary-menus-screenshots $? "$file_menu" "$dictionary_menu" "$popup"
echo "dictionary-menus-screenshots: $file_menu, $dictionary_menu and $popup saved; the program ended on Alt+F4 with 0"
