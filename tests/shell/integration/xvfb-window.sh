# Shell functions for the scripts that drive the program under xvfb-run
# with xdotool; sourced inside the virtual X session.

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
