#!/bin/sh
# Installs the program into a temporary prefix, starts it under a virtual X
# server with a fresh user folder and a seeded settings file, finds its main
# window, ends it with Alt+F4 and checks the exit code and the settings file.
# Arguments: the build folder.
set -u
build="$1"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "installed-start: $tool is missing (Debian packages xvfb, xdotool)" >&2
    exit 1
  fi
done
if [ ! -f "$build/share/Brushwell/MainDict.bw1" ]; then
  echo "installed-start: $build/share/Brushwell/MainDict.bw1 is missing: run ./tools/make-data.sh" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null || exit 1
mkdir -p "$work/user"
printf '[Target Application]\r\nTargetAppPrompted=1\r\n[Help]\r\nShowWelcomeScreen=0\r\n' >"$work/user/Brushwell.ini"

cat >"$work/run.sh" <<'SCRIPT'
#!/bin/sh
. "$2"
"$1/prefix/bin/brushwell" &
pid=$!
window="$(find_main_window)"
[ -n "$window" ] || { echo "no main window"; kill "$pid"; exit 2; }
# No window manager runs under xvfb-run: focus the window, then press the
# keys through XTEST.
xdotool windowfocus --sync "$window"
sleep 0.5
end_with_alt_f4 "$pid"
SCRIPT
BRUSHWELL_DATA_HOME="$work/user" "$(dirname "$0")/../../support/on-xvfb.sh" sh "$work/run.sh" "$work" "$(cd "$(dirname "$0")" && pwd)/xvfb-window.sh"
status=$?
if [ "$status" -ne 0 ]; then
  echo "installed-start: the program ended with $status" >&2
  exit 1
fi
if [ ! -s "$work/user/Brushwell.ini" ] || ! grep -q '^\[Main Form\]' "$work/user/Brushwell.ini"; then
  echo "installed-start: Brushwell.ini was not written into the user folder" >&2
  exit 1
fi
echo "installed-start: started, found, ended on Alt+F4 with 0, settings written"
