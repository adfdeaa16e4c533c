#!/bin/sh
# Starts build/shell/brushwell under a virtual X server over a copy of the
# shipped data and a settings file with two named styles, opens the Options
# dialog with Ctrl+F5 and saves a screenshot of each of its five pages for
# a person to look at
# (build/screenshots/options-general.png, options-conversion.png,
# options-system.png, options-romanization.png, options-other.png; Ctrl+Tab
# turns the pages). Closes the dialog with Escape, ends the program with
# Alt+F4 and checks its exit code and that no picture is blank.
# Arguments: the build folder.
set -u
build="$1"
helpers="$(cd "$(dirname "$0")" && pwd)/xvfb-window.sh"
. "$helpers"
require_tools options-screenshot Xvfb:xvfb xdotool:xdotool import:imagemagick identify:imagemagick
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prepare_shipped_data options-screenshot "$build" "$work"
# Two named styles, the second in force, and a hot key without an X11 key,
# so that the System page shows its note.
style() {
  printf '[%s]\r\nStyleName=%s\r\nCharacterSet=%s\r\nRomanizationScheme=%s\r\n' "$1" "$2" "$3" "$4"
  printf 'ChineseFontNormal="%s", 16\r\nChineseFontBold="%s", 16, Bold\r\nChineseFontItalic="Noto Sans CJK TC", 16\r\n' "$5" "$5"
  printf 'RomFontNormal="Liberation Serif", 11, Normal, Green, Green, False, False, 0\r\n'
  printf 'RomFontBold="Liberation Serif", 12, Bold, Green, Green, False, False, 0\r\n'
  printf 'RomFontItalic="Liberation Serif", 11, Italic, Green, Green, False, False, 0\r\n'
  printf 'Def1FontNormal="Liberation Sans", 9, Normal, Dark_Red\r\nDef1FontBold="Liberation Sans", 9, Bold, Dark_Red\r\n'
  printf 'Def1FontItalic="Liberation Sans", 9, Italic, Dark_Red\r\n'
}
{
  style "Style 001" "Pinyin for class" 1 2 "Noto Sans CJK SC"
  style "Style 002" "Jyutping, traditional" 2 26 "Noto Serif CJK TC"
  style "Current Style" "Jyutping, traditional" 2 26 "Noto Serif CJK TC"
  printf '[System]\r\nAppHotKey=Ctrl+Launch Mail\r\nAppHotKeyActive=1\r\n'
} >>"$work/user/Brushwell.ini"
pages="general conversion system romanization other"
for page in $pages; do
  rm -f "$build/screenshots/options-$page.png"
done

cat >"$work/run.sh" <<'SCRIPT'
#!/bin/sh
. "$3"
show_main_window "$1" 1100 700
xdotool key ctrl+F5
dialog=""
for attempt in $(seq 1 40); do
  dialog="$(xdotool search --onlyvisible --name '^Brushwell Options$' 2>/dev/null | head -1)"
  [ -n "$dialog" ] && break
  sleep 0.25
done
[ -n "$dialog" ] || { echo "no options dialog"; kill "$pid"; exit 4; }
xdotool windowfocus --sync "$dialog"
sleep 1
first=1
for page in $4; do
  [ "$first" -eq 1 ] || { xdotool key ctrl+Tab; sleep 0.7; }
  first=0
  import -window "$dialog" "$2/options-$page.png"
done
xdotool key Escape
sleep 1
xdotool windowfocus --sync "$window"
end_with_alt_f4 "$pid"
SCRIPT
BRUSHWELL_DATA_HOME="$work/user" BRUSHWELL_SHARED_DATA="$work/shared" \
  "$(dirname "$0")/../../support/on-xvfb.sh" --screen 1280x800x24 sh "$work/run.sh" "$build/shell/brushwell" "$build/screenshots" \
  "$helpers" "$pages"
status=$?
if [ "$status" -ne 0 ]; then
  echo "options-screenshot: the run ended with $status" >&2
  exit 1
fi
# A page with its texts has dozens of colours.
set --
for page in $pages; do
  set -- "$@" "$build/screenshots/options-$page.png"
done
require_colourful options-screenshot 30 "$@"
echo "options-screenshot: the five pages saved in $build/screenshots; the program ended on Alt+F4 with 0"
