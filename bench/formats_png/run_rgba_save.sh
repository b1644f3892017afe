#!/usr/bin/env bash
# Opening and saving a 12-megapixel RGBA PNG as whole processes, ours beside vips. ImageMagick
# gives the corpus photo a soft alpha (a radial ramp, opaque at the centre, clear at the
# corners) and writes it as raw RGBA and as an RGBA PNG; vips keeps a copy in its own format.
# The pairs, each timed as the whole process (start-up, read, write, exit):
#   open:       pictorine-cli convert in.png out.bmp --format bmp32   vips copy in.png out.v
#               (decode, then a write at memory speed on both sides; `info` decodes too and
#               writes nothing, so it is shown as well)
#   open+save:  pictorine-cli convert in.png out.png                  vips copy in.png out.png
#   save alone: (ours is open+save less open)                        vips pngsave in.v out.png
# Every output is removed before its run, so that no save waits for the disk to replace a file.
# Times are medians of several runs in milliseconds, with the median peak resident memory from
# /usr/bin/time. The EncodePng benchmark alone follows, without the process around it.
# Usage: bench/formats_png/run_rgba_save.sh [BUILD_DIR] [picture.bmp]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
source_bmp=${2:-../shared/corpus/photos/sunset-4272x2848.bmp}
cli="$build/src/cli/pictorine-cli"
bench="$build/bench/formats_png/png_rgba_save_bench"
runs=${RUNS:-7}

for tool in vips convert identify /usr/bin/time; do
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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs "$@" $runs times after removing OUTPUT; prints the median wall time (ms) and peak RSS (MB).
measure() {
  local output=$1
  shift
  local times=() rss=()
  for _ in $(seq "$runs"); do
    rm -f "$output"
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    rss+=($(tail -n 1 "$work/rss"))
  done
  local ms mb
  ms=$(printf '%s\n' "${times[@]}" | median)
  mb=$(printf '%s\n' "${rss[@]}" | median | awk '{ printf "%.0f", $1 / 1024 }')
  echo "$ms $mb"
}
row() { printf '%-58s %8s ms %6s MB  %s\n' "$1" "$2" "$3" "$4"; }
bytes() { [ -f "$1" ] && echo "$(stat -c %s "$1") bytes" || echo ""; }

echo "RGBA PNG of $(basename "$source_bmp") ($size, soft alpha), $(bytes "$work/in.png")," \
  "median of $runs whole processes on $(nproc) cores"
read -r ms mb < <(measure "$work/none" "$cli" info "$work/in.png")
row "pictorine-cli info in.png" "$ms" "$mb" ""
read -r open_ms mb < <(measure "$work/ours.bmp" "$cli" convert "$work/in.png" "$work/ours.bmp" \
  --format bmp32)
row "pictorine-cli convert in.png out.bmp --format bmp32" "$open_ms" "$mb" ""
read -r ms mb < <(measure "$work/vips.v" vips copy "$work/in.png" "$work/vips.v")
row "vips copy in.png out.v" "$ms" "$mb" ""
read -r both_ms mb < <(measure "$work/ours.png" "$cli" convert "$work/in.png" "$work/ours.png")
row "pictorine-cli convert in.png out.png" "$both_ms" "$mb" "$(bytes "$work/ours.png")"
read -r ms mb < <(measure "$work/vips-copy.png" vips copy "$work/in.png" "$work/vips-copy.png")
row "vips copy in.png out.png" "$ms" "$mb" "$(bytes "$work/vips-copy.png")"
read -r ms mb < <(measure "$work/vips.png" vips pngsave "$work/in.v" "$work/vips.png")
row "vips pngsave in.v out.png" "$ms" "$mb" "$(bytes "$work/vips.png")"
row "ours, save alone (convert to png less convert to bmp32)" "$(awk -v a="$both_ms" -v b="$open_ms" 'BEGIN { print a - b }')" "-" ""

# The saved picture must still hold its alpha, or the figures compare different work.
"$cli" convert "$work/in.png" "$work/ours.png"
if [ "$(identify -format '%[opaque]' "$work/ours.png")" = "True" ]; then
  echo "warning: this build's PNG save lost the alpha"
fi

"$bench" --rgba="$work/in.rgba" --size="$size" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=1
