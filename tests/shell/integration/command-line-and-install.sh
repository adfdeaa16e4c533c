#!/bin/sh
# The built program answers --help and --version, and refuses an unknown
# option, without a display and without starting; the install puts the .bwdoc file type in place and the
# desktop file names it. Arguments: the build folder.
set -u
build="$1"
program="$build/shell/brushwell"
for tool in xmllint update-mime-database desktop-file-validate; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "command-line-and-install: $tool is missing (Debian packages libxml2-utils, shared-mime-info, desktop-file-utils)" >&2
    exit 1
  fi
done
fail() { echo "command-line-and-install: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# No display, no platform plugin named, a user folder of its own: a start
# would ask its first question or abort in the platform plugin.
run_bare() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM BRUSHWELL_DATA_HOME="$work/user" \
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
}
for option in --help -h; do
  run_bare "$option" || fail "$option ended with $? ($(cat "$work/err"))"
  grep -q '^Usage: brushwell ' "$work/out" || fail "$option printed no usage"
  for name in .bwdoc BRUSHWELL_DATA_HOME BRUSHWELL_STARTUP_TIME --version; do
    grep -q -e "$name" "$work/out" || fail "$option does not name $name"
  done
  [ ! -s "$work/err" ] || fail "$option wrote errors: $(cat "$work/err")"
done
run_bare --version || fail "--version ended with $? ($(cat "$work/err"))"
grep -qx 'Brushwell [0-9][0-9.]*' "$work/out" || fail "--version printed '$(cat "$work/out")'"
# Qt's own options, with their values, pass on to the application object.
for qt_options in "-platform offscreen" "--style fusion" "-style=fusion"; do
  # shellcheck disable=SC2086
  run_bare $qt_options --version || fail "$qt_options --version ended with $? ($(cat "$work/err"))"
  grep -qx 'Brushwell [0-9][0-9.]*' "$work/out" || fail "$qt_options --version printed '$(cat "$work/out")'"
done
# An option the program does not know is refused, with the usage, before
# anything starts.
for option in --bogus -x --helpme; do
  run_bare "$option"
  status=$?
  [ "$status" -eq 2 ] || fail "$option ended with $status, not 2"
  grep -q "unknown option '$option'" "$work/err" || fail "$option: no 'unknown option' ($(cat "$work/err"))"
  grep -q '^Usage: brushwell ' "$work/err" || fail "$option printed no usage"
done
[ ! -e "$work/user/Brushwell.ini" ] || fail "an informing option started the program"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "the install failed"
share="$work/prefix/share"
xml="$share/mime/packages/brushwell.xml"
[ -f "$xml" ] || fail "no file type installed"
xmllint --noout "$xml" || fail "the file type is no well-formed XML"
# The prefix among the data folders, else the tool notes that it is not.
XDG_DATA_DIRS="$share:/usr/share" update-mime-database "$share/mime" 2>"$work/mime-err" || fail "update-mime-database failed"
[ ! -s "$work/mime-err" ] || fail "update-mime-database: $(cat "$work/mime-err")"
grep -q ':application/x-brushwell-document:\*\.bwdoc' "$share/mime/globs2" || fail ".bwdoc is not bound to its type"
desktop="$share/applications/brushwell.desktop"
desktop-file-validate "$desktop" || fail "the desktop file is not valid"
grep -q '^MimeType=.*application/x-brushwell-document;' "$desktop" || fail "the desktop file names no .bwdoc type"
echo "command-line-and-install: --help, --version, unknown options without a display; .bwdoc type installed and named"
