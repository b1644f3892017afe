#!/usr/bin/env bash
# PNG decode and save on the 12-megapixel photo, ours beside vips and ImageMagick.
#   decode: `pictorine-cli convert in.png out.bmp` as a whole process, and our decode alone,
#           against `vips copy in.png out.v` (goal: ours <= 1.0x vips);
#   save:   our writer at its defaults against `vips pngsave` at its default compression, time
#           and size (goal: ours <= 1.0x vips in both); ImageMagick's figures beside them.
# Every time is the best of several runs, in milliseconds. The input PNG is written by vips
# from the photo's BMP.
# Usage: bench/formats_png/run.sh [BUILD_DIR] [picture.bmp]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
source_bmp=${2:-../shared/corpus/photos/sunset-4272x2848.bmp}
cli="$build/src/cli/pictorine-cli"
timer="$build/bench/formats_png/png_timer"
runs=5

for tool in vips convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 0; }
done
for program in "$cli" "$timer"; do
  [ -x "$program" ] || { echo "build $program first"; exit 1; }
done
[ -f "$source_bmp" ] || { echo "skipped: $source_bmp is missing"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
png="$work/in.png"
vips copy "$source_bmp" "$png"

# Fastest wall time of a command over $runs runs, in milliseconds.
best_ms() {
  local best=
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    local us=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.0f", us / 1000 }'
}
size() { stat -c %s "$1"; }

echo "PNG of $(basename "$source_bmp") ($(size "$png") bytes, written by vips)"
ours=$(best_ms "$cli" convert "$png" "$work/ours.bmp")
alone=$("$timer" decode "$png" "$runs")
vips_ms=$(best_ms vips copy "$png" "$work/vips.v")
magick_ms=$(best_ms convert "$png" "$work/magick.bmp")
echo "decode: ours ${ours} ms (cli convert to BMP; decode alone ${alone} ms)," \
  "vips ${vips_ms} ms, ImageMagick ${magick_ms} ms"
awk -v a="$ours" -v d="$alone" -v v="$vips_ms" 'BEGIN {
  printf "  ours / vips = %.2f whole process, %.2f decode alone (goal <= 1.0)\n", a / v, d / v }'

ours=$(best_ms "$cli" convert "$source_bmp" "$work/ours.png")
read -r alone _ < <("$timer" encode "$source_bmp" "$runs")
vips_ms=$(best_ms vips pngsave "$source_bmp" "$work/vips.png")
magick_ms=$(best_ms convert "$source_bmp" "$work/magick.png")
echo "save: ours ${ours} ms (cli convert from BMP; encode alone ${alone} ms) $(size "$work/ours.png") bytes," \
  "vips ${vips_ms} ms $(size "$work/vips.png") bytes," \
  "ImageMagick ${magick_ms} ms $(size "$work/magick.png") bytes"
awk -v a="$ours" -v v="$vips_ms" -v s="$(size "$work/ours.png")" -v t="$(size "$work/vips.png")" 'BEGIN {
  printf "  ours / vips = %.2f time, %.2f size (goal <= 1.0 for both)\n", a / v, s / t }'
