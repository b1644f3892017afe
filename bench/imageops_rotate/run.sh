#!/bin/sh
# Rotation by 30 degrees of a 24-bit BMP, ours against vips and ImageMagick, then the time per
# frame of a rotation series.
#   bench/imageops_rotate/run.sh <build dir> [picture.bmp] [angle] [series step]
# Set SERIES_STEP=0 to leave out the series. Peer tools are timed as whole commands on PPM
# files (read, rotate, write); ours is the rotation alone, best of three.
set -eu
build=${1:?usage: run.sh <build dir> [picture.bmp] [angle] [series step]}
picture=${2:-$(dirname "$0")/../../../shared/corpus/photos/sunset-4272x2848.bmp}
angle=${3:-30}
step=${4:-${SERIES_STEP:-15}}
bench="$build/bench/imageops_rotate"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Best wall time in seconds of a command run three times.
best_of_three() {
  best=
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1
    stop=$(date +%s.%N)
    best=$(echo "$start $stop ${best:-inf}" | awk '{ t = $2 - $1; print ($3 == "inf" || t < $3) ? t : $3 }')
  done
  echo "$best"
}

convert "$picture" "$scratch/in.ppm"
ours=$("$bench/bench_imageops_rotate" "$picture" "$angle" 3)
vips_time=$(best_of_three vips rotate "$scratch/in.ppm" "$scratch/vips.ppm" "$angle")
magick_time=$(best_of_three convert "$scratch/in.ppm" -filter Lanczos +distort SRT "$angle" \
  "$scratch/magick.ppm")
echo "rotate $angle degrees of $(basename "$picture")"
echo "$ours $vips_time $magick_time" | awk '{
  printf "  ours %.3f s   vips %.3f s   ImageMagick %.3f s\n", $1, $2, $3
  printf "  ours / vips = %.2f (goal <= 1.0)   ours / ImageMagick = %.2f (goal <= 0.25)\n", $1 / $2, $1 / $3 }'

if [ "$step" != 0 ]; then
  mkdir "$scratch/series"
  "$bench/bench_rotation_series" "$picture" "$step" "$scratch/series" | awk -v step="$step" '{
    printf "rotation series, step %s: %d frames in %.1f s, %.3f s per frame\n", step, $2, $1, $3 }'
fi
