#!/bin/sh
# Runs a test program on a desktop with a window manager: Xvfb on a free display, which it
# reports through -displayfd, and openbox framing the windows. Skips (exit 77) where either is
# not installed.
for program in Xvfb openbox xprop; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "$program is not installed: the window manager tests are skipped."
    exit 77
  fi
done
work=$(mktemp -d) || exit 1
trap 'kill "$manager" "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
read -r number <"$work/display"
if [ -z "$number" ]; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$number"
# A configuration of its own, so that the user's openbox settings play no part.
HOME="$work" XDG_CONFIG_HOME="$work" openbox --sm-disable 2>"$work/openbox.log" &
manager=$!
# The manager is ready once it has named itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "openbox did not start:"
    cat "$work/openbox.log"
    exit 1
  fi
  sleep 0.1
done
"$@"
