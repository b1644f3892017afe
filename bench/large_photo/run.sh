#!/bin/sh
# A 200-megapixel phone photo (16,320 x 12,240 JPEG) through the batch tool: opened, five
# one-pixel lines drawn, resized to 50 % and saved as PNG; then `info` on it. Prints each
# run's wall time and peak resident memory, from /usr/bin/time, each beside its peer where it is
# installed: GraphicsMagick doing the same work, and vipsheader reading the size. Then the same
# in the window's document and commands (bench_large_photo_frame, built with
# -DPICTORINE_BENCH=ON), with the five lines undone before the resize, step by step. MEMORY_CAP (bytes, default 7 GiB) bounds
# each process's address space, so that a run that cannot fit ends with the program's own
# message instead of the kernel's out-of-memory killer. The photo is made once from
# the corpus's sunset photo (with vips where it is installed, which streams it in little
# memory, else with the batch tool) and deleted at the end with everything else written.
# Needs about 8 GB free; run it alone.
#   bench/large_photo/run.sh <build dir> [runs]
set -eu
build=${1:?usage: run.sh <build dir> [runs]}
runs=${2:-${RUNS:-1}}
# The photo of the corpus the build was configured with, else of the one beside the clone.
corpus=$(sed -n 's/^PICTORINE_CORPUS_DIR:[A-Z]*=//p' "$build/CMakeCache.txt" 2> /dev/null || true)
photo=${PHOTO:-${corpus:-$(dirname "$0")/../../../shared/corpus}/photos/sunset-4272x2848.bmp}
[ -f "$photo" ] || { echo "no photo at $photo: give one as PHOTO" >&2; exit 2; }
cli="$build/src/cli/pictorine-cli"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
big="$scratch/big.jpg"

if command -v vips > /dev/null; then
  vips resize "$photo" "$scratch/big.v" 3.8202247 --vscale 4.2977528
  vips copy "$scratch/big.v" "${big}[Q=90]"
  rm -f "$scratch/big.v"
else
  "$cli" convert "$photo" "$big" --op resize=16320x12240
fi
echo "input: $("$cli" info "$big" | tr -d '\n'), $(du -m "$big" | cut -f1) MB"

cap=${MEMORY_CAP:-7516192768}

# Peak resident memory (MiB) and wall seconds of one run.
measure() {
  /usr/bin/time -f '%M %e' -o "$scratch/time" prlimit --as="$cap" "$@" > /dev/null
  awk '{ printf "%8.0f MiB %8.2f s\n", $1 / 1024, $2 }' "$scratch/time"
}

lines="--op line=100,100,16000,12000 --op line=16000,100,100,12000 --op line=8000,0,8000,12239"
lines="$lines --op line=0,6000,16319,6000 --op line=50,12200,16300,50"
i=0
while [ "$i" -lt "$runs" ]; do
  # shellcheck disable=SC2086
  echo "open, 5 lines, resize 50 %, save PNG: $(measure "$cli" convert "$big" "$scratch/half.png" \
    $lines --op resize=8160x6120)"
  if command -v gm > /dev/null; then
    echo "  gm convert, the same:               $(measure gm convert "$big" +antialias \
      -stroke black -strokewidth 1 -draw "line 100,100 16000,12000" \
      -draw "line 16000,100 100,12000" -draw "line 8000,0 8000,12239" \
      -draw "line 0,6000 16319,6000" -draw "line 50,12200 16300,50" -resize 50% \
      "$scratch/half-gm.png")"
  fi
  echo "info:                                 $(measure "$cli" info "$big")"
  if command -v vipsheader > /dev/null; then
    echo "  vipsheader:                         $(measure vipsheader "$big")"
  fi
  i=$((i + 1))
done
echo "output: $("$cli" info "$scratch/half.png" | tr -d '\n')"
frame="$build/bench/large_photo/bench_large_photo_frame"
if [ -x "$frame" ]; then
  echo "the window's document and commands:"
  prlimit --as="$cap" "$frame" "$big" "$scratch/half-frame.png" || true
fi
