#!/bin/sh
# Runs a test program under an X server of its own: Xvfb on a free display, which it reports
# through -displayfd. Skips (exit 77) where Xvfb is not installed.
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: the tests on an X server are skipped."
  exit 77
fi
fifo_dir=$(mktemp -d) || exit 1
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
server=$!
read -r number <"$fifo_dir/display"
if [ -z "$number" ]; then
  echo "Xvfb did not start:"
  cat "$fifo_dir/log"
  exit 1
fi
DISPLAY=":$number" "$@"
