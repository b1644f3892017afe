#!/bin/sh
# Runs a test program on a desktop with a window manager: openbox framing the windows of an X
# server of its own, which tests/support/run_under_xvfb.sh starts. Skips (exit 77) where openbox
# or xprop is not installed (or Xvfb, which that script checks).
for program in openbox xprop; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "$program is not installed: the window manager tests are skipped."
    exit 77
  fi
done
if [ -z "$PICTORINE_ON_XVFB" ]; then
  PICTORINE_ON_XVFB=1 exec "$(dirname "$0")/../support/run_under_xvfb.sh" "$0" "$@"
fi
work=$(mktemp -d) || exit 1
trap 'kill "$manager" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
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
