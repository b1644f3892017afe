#!/usr/bin/env bash
# The PNG save of a 12-megapixel RGBA photo, ours beside `vips pngsave`. ImageMagick gives the
# corpus photo a soft alpha (a radial ramp, opaque at the centre, clear at the corners) and
# writes it as raw RGBA and as an RGBA PNG. vips saves from its own format, so that its time
# holds no decode; ours is EncodePng alone through png_rgba_save_bench, and the whole process
# `pictorine-cli convert in.png out.png` when this build's reader keeps alpha (the output is
# checked for it). Times are the best of several runs, in milliseconds.
# Usage: bench/formats_png/run_rgba_save.sh [BUILD_DIR] [picture.bmp]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
source_bmp=${2:-../shared/corpus/photos/sunset-4272x2848.bmp}
cli="$build/src/cli/pictorine-cli"
bench="$build/bench/formats_png/png_rgba_save_bench"
runs=5

for tool in vips convert identify; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 0; }
done
for program in "$cli" "$bench"; do
  [ -x "$program" ] || { echo "build $program first"; exit 1; }
done
[ -f "$source_bmp" ] || { echo "skipped: $source_bmp is missing"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=$(identify -format '%wx%h' "$source_bmp")
convert "$source_bmp" \( -size "$size" radial-gradient:white-black \) -alpha off \
  -compose CopyOpacity -composite -depth 8 "rgba:$work/in.rgba"
convert -size "$size" -depth 8 "rgba:$work/in.rgba" "$work/in.png"
vips copy "$work/in.png" "$work/in.v"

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
bytes() { stat -c %s "$1"; }

echo "RGBA PNG save of $(basename "$source_bmp") ($size, soft alpha)"
vips_ms=$(best_ms vips pngsave "$work/in.v" "$work/vips.png")
echo "vips pngsave (whole process, from its own format): ${vips_ms} ms, $(bytes "$work/vips.png") bytes"
"$bench" --rgba="$work/in.rgba" --size="$size" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=1
ours_ms=$(best_ms "$cli" convert "$work/in.png" "$work/ours.png")
if [ "$(identify -format '%A' "$work/ours.png")" = "False" ] ||
  [ "$(identify -format '%[opaque]' "$work/ours.png")" = "True" ]; then
  echo "whole process: skipped, this build's PNG reader composes the alpha away"
else
  echo "pictorine-cli convert in.png out.png (whole process, decode included): ${ours_ms} ms," \
    "$(bytes "$work/ours.png") bytes"
fi
