# Shell functions for the scripts that drive the program on a virtual X server
# with xdotool (tests/support/on-xvfb.sh starts the server): the checks
# and the data before the virtual X session, and
# the window's steps inside it. Sourced by the scripts.

# Ends the script (exit 1) naming the Debian package of a missing tool.
# Arguments: the script's name, then tool:package pairs.
require_tools() {
  helper_script="$1"
  shift
  for helper_tool in "$@"; do
    if ! command -v "${helper_tool%%:*}" >/dev/null 2>&1; then
      echo "$helper_script: ${helper_tool%%:*} is missing (Debian package ${helper_tool#*:})" >&2
      exit 1
    fi
  done
}

# Copies the shipped data of the build into work/shared, so that nothing
# the program does reaches the build's, and writes work/user/Brushwell.ini:
# the Word question answered, no welcome window, saves in the user folder.
# Ends the script (exit 1) when the data step has not run. Arguments: the
# script's name, the build folder, the work folder.
prepare_shipped_data() {
  helper_script="$1"
  helper_build="$2"
  helper_work="$3"
  if [ ! -f "$helper_build/share/Brushwell/MainDict.bw1" ]; then
    echo "$helper_script: $helper_build/share/Brushwell/MainDict.bw1 is missing: run ./tools/make-data.sh" >&2
    exit 1
  fi
  mkdir -p "$helper_work/user" "$helper_build/screenshots"
  cp -r "$helper_build/share/Brushwell" "$helper_work/shared"
  printf '[Target Application]\r\nTargetAppPrompted=1\r\nApplication=3\r\n[Help]\r\nShowWelcomeScreen=0\r\n[Data]\r\nSaveToShared=0\r\n' >"$helper_work/user/Brushwell.ini"
}

# Ends the script (exit 1) when a screenshot is missing or blank: it has
# fewer than the given number of colours (a blank window has one or two;
# text is anti-aliased). Arguments: the script's name, the least number of
# colours, the screenshots.
require_colourful() {
  helper_script="$1"
  helper_least="$2"
  shift 2
  for helper_shot in "$@"; do
    helper_colours="$(identify -format '%k' "$helper_shot" 2>/dev/null)"
    if [ "${helper_colours:-0}" -lt "$helper_least" ]; then
      echo "$helper_script: $helper_shot is missing or blank (${helper_colours:-no} colours)" >&2
      exit 1
    fi
  done
}

# Prints the id of the program's main window once it shows (the splash
# window has the same caption and is 212 pixels wide; the main window is
# the wider one); prints nothing after 30 s.
find_main_window() {
  for attempt in $(seq 1 60); do
    for candidate in $(xdotool search --onlyvisible --name '^Brushwell$' 2>/dev/null); do
      width="$(xdotool getwindowgeometry "$candidate" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
      if [ "${width:-0}" -gt 300 ]; then
        echo "$candidate"
        return 0
      fi
    done
    sleep 0.5
  done
}

# Starts the program in the background ($pid), waits for its main window
# ($window), places it at the top left with the given size and focuses it;
# ends the script with 2 when no main window shows. No window manager runs
# on the virtual server: keys go through XTEST to the focused window.
# Arguments: the program, the width, the height.
show_main_window() {
  "$1" &
  pid=$!
  window="$(find_main_window)"
  [ -n "$window" ] || { echo "no main window"; kill "$pid"; exit 2; }
  xdotool windowmove --sync "$window" 0 0
  xdotool windowsize --sync "$window" "$2" "$3"
  xdotool windowfocus --sync "$window"
  sleep 1
}

# Presses Alt+F4 in the focused window and waits up to 10 s for the
# process to end; returns its exit code, or 3 (after ending it) when it
# keeps running.
end_with_alt_f4() {
  xdotool key alt+F4
  for attempt in $(seq 1 40); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.25
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "still running after Alt+F4"
    kill "$1"
    return 3
  fi
  wait "$1"
}

# Ends the script (exit 1) when the run failed, or when a screenshot is
# missing or blank (fewer than 200 colours: a window with text has
# hundreds). Arguments: the script's name, the run's exit code, the
# screenshots.
check_run_and_screenshots() {
  helper_script="$1"
  helper_status="$2"
  shift 2
  if [ "$helper_status" -ne 0 ]; then
    echo "$helper_script: the run ended with $helper_status" >&2
    exit 1
  fi
  require_colourful "$helper_script" 200 "$@"
}
