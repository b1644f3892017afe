#!/usr/bin/env bash
# Times our resize against the peers on one photo and prints the ratios (ours / peer; the goal
# is at most 1.0). Each command runs RUNS times and the best wall time counts. The peers read
# and write PPM, ours reads and writes 24-bit BMP; every file lives in a temporary folder.
#   run_resize_bench.sh [BENCH_BINARY] [INPUT.bmp] [RUNS]
# The build copies this script next to the bench program and fills in the default photo.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-$here/imageops_float_bench}"
input="${2:-@PICTORINE_BENCH_PHOTO@}"
runs="${3:-5}"
[[ -n "$input" ]] || { echo "usage: $0 [BENCH_BINARY] INPUT.bmp [RUNS] (the build has no picture corpus)" >&2; exit 2; }

for tool in gm vips bmptopnm; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
[[ -x "$bench" ]] || { echo "no bench program at $bench" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$input" "$work/in.bmp"
bmptopnm "$work/in.bmp" >"$work/in.ppm" 2>/dev/null

# Best wall time of the command in seconds.
best_time() {
  local best=""
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    local t=$(((end - start) / 1000))
    if [[ -z "$best" || $t -lt $best ]]; then best=$t; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.3f", us / 1e6 }'
}

report() {
  local label="$1" ours="$2" peer="$3" peer_name="$4"
  awk -v l="$label" -v o="$ours" -v p="$peer" -v n="$peer_name" \
    'BEGIN { printf "%-12s ours %7.3f s  %-5s %7.3f s  ratio %.2f\n", l, o, n, p, o / p }'
}

echo "input: $input ($runs runs each, best time)"
ours=$(best_time "$bench" "$work/in.bmp" "$work/ours.bmp" 25)
peer=$(best_time gm convert "$work/in.ppm" -filter Lanczos -resize 25% "$work/gm.ppm")
report "resize 25%" "$ours" "$peer" gm

ours=$(best_time "$bench" "$work/in.bmp" "$work/ours.bmp" 200)
peer=$(best_time vips resize "$work/in.ppm" "$work/vips.ppm" 2 --kernel lanczos3)
report "resize 200%" "$ours" "$peer" vips
