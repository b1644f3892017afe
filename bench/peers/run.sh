#!/bin/sh
# Whole processes, ours against a peer tool, run alternately; prints the median wall times and
# their ratio. The peers read and write PPM or the vips format, their fastest paths; ours reads
# the BMP, as a user's batch run does.
#   bench/peers/run.sh <build dir> [picture.bmp] [runs]
# ROWS picks rows by name (default: all of rotate resize200 resize25 jpeg copy replace rotate1
# jpeg1).
# Each run writes a new file, as a user usually does, except in `replace`, which writes over an
# existing one: the path that must keep the old file safe from a crash.
set -eu
build=${1:?usage: run.sh <build dir> [picture.bmp] [runs]}
picture=${2:-$(dirname "$0")/../../../shared/corpus/photos/sunset-4272x2848.bmp}
runs=${3:-${RUNS:-5}}
rows=${ROWS:-rotate resize200 resize25 jpeg copy replace rotate1 jpeg1}
cli="$build/src/cli/pictorine-cli"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The peers' inputs, made once up front.
convert "$picture" "$scratch/in.ppm"
vips copy "$scratch/in.ppm" "$scratch/in.v"
size=$(vipsheader -f width "$scratch/in.v")x$(vipsheader -f height "$scratch/in.v")
width=${size%x*}
height=${size#*x}

ours_rotate() { "$cli" convert "$picture" "$scratch/out.bmp" --op rotate=30; }
peer_rotate() { vips rotate "$scratch/in.ppm" "$scratch/out.ppm" 30; }
ours_resize200() { "$cli" convert "$picture" "$scratch/out.bmp" --op "resize=$((width * 2))x$((height * 2))"; }
peer_resize200() { vips resize "$scratch/in.ppm" "$scratch/out.ppm" 2; }
ours_resize25() { "$cli" convert "$picture" "$scratch/out.bmp" --op "resize=$((width / 4))x$((height / 4))"; }
peer_resize25() { gm convert "$scratch/in.ppm" -filter Lanczos -resize 25% "$scratch/out.ppm"; }
ours_jpeg() { "$cli" convert "$picture" "$scratch/out.jpg" --quality 90; }
peer_jpeg() { cjpeg -quality 90 -sample 2x2 -optimize -outfile "$scratch/out.jpg" "$scratch/in.ppm"; }
ours_copy() { "$cli" convert "$picture" "$scratch/out.bmp" --format bmp24; }
peer_copy() { vips copy "$scratch/in.v" "$scratch/out.v"; }
ours_replace() { ours_copy; }
peer_replace() { peer_copy; }
# One core on both sides: the rotation alone, ours with its threads held to one processor.
ours_rotate1() { taskset -c 0 "$cli" convert "$picture" "$scratch/out.bmp" --op rotate=30; }
peer_rotate1() { VIPS_CONCURRENCY=1 taskset -c 0 vips rotate "$scratch/in.ppm" "$scratch/out.ppm" 30; }
# The JPEG save on one thread; cjpeg has only one.
ours_jpeg1() { "$cli" convert "$picture" "$scratch/out.jpg" --quality 90 --threads 1; }
peer_jpeg1() { peer_jpeg; }

# shellcheck source=../support/wall_time.sh
. "$(dirname "$0")/../support/wall_time.sh"

# Untimed, before each timed run: the outputs go, unless the row replaces them.
prepare() {
  if [ "$1" != replace ]; then
    rm -f "$scratch/out.bmp" "$scratch/out.ppm" "$scratch/out.jpg" "$scratch/out.v"
  fi
}

printf '%-10s %10s %10s %7s   (%s, median of %s)\n' task ours peer ratio "$(basename "$picture")" "$runs"
for row in $rows; do
  : > "$scratch/ours.times"
  : > "$scratch/peer.times"
  if [ "$row" = replace ]; then
    # The files to replace, on disk like a user's old pictures.
    seconds ours_replace > /dev/null
    seconds peer_replace > /dev/null
    sync
  fi
  i=0
  while [ "$i" -lt "$runs" ]; do
    prepare "$row"
    seconds "ours_$row" >> "$scratch/ours.times"
    prepare "$row"
    seconds "peer_$row" >> "$scratch/peer.times"
    i=$((i + 1))
  done
  ours=$(median < "$scratch/ours.times")
  peer=$(median < "$scratch/peer.times")
  echo "$row $ours $peer" | awk '{ printf "%-10s %9.3fs %9.3fs %6.2fx\n", $1, $2, $3, $2 / $3 }'
done
