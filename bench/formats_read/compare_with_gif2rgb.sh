#!/usr/bin/env bash
# Decodes a 12-megapixel GIF with our decoder and with giflib's gif2rgb and prints the ratio of
# the times (ours / gif2rgb; the goal is 1.0 or less). Both are timed as whole processes, best
# of several runs, so each pays for starting up and reading the file; gif2rgb also writes its
# RGB output, to /dev/null. Our in-process decode time is printed beside it.
# Usage: bench/formats_read/compare_with_gif2rgb.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
timer="$build/bench/formats_read/gif_decode_timer"
source_bmp=../shared/corpus/photos/sunset-4272x2848.bmp
runs=7

for tool in convert gif2rgb; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 0; }
done
[ -x "$timer" ] || { echo "build $timer first (cmake --build $build --target gif_decode_timer)"; exit 1; }
[ -f "$source_bmp" ] || { echo "skipped: $source_bmp is missing"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gif="$work/sunset-12mp.gif"
convert "$source_bmp" -colors 256 "$gif"

# Fastest wall time of a command over $runs runs, in milliseconds.
best_ms() {
  local best=
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.1f", us / 1000 }'
}

ours=$(best_ms "$timer" "$gif")
theirs=$(best_ms gif2rgb -1 -o /dev/null "$gif")
decode_only=$("$timer" "$gif" "$runs")
echo "12 MP GIF (4272x2848): ours ${ours} ms (decode alone ${decode_only} ms), gif2rgb ${theirs} ms"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio ours/gif2rgb: %.2fx (goal <= 1.0x)\n", a / b }'
