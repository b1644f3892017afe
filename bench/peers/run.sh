#!/bin/bash
# Whole processes, ours against a peer tool, run alternately A B A B; prints for each side the
# median wall time with its range and the median CPU seconds, then the ratio of the medians and
# the goal the row is held to. The peers read and write PPM or the vips format, their fastest
# paths; ours reads the BMP, as a user's batch run does.
#   bench/peers/run.sh <build dir> [picture.bmp] [runs]
# ROWS picks rows by name (default: all). A row ending in 1 runs both sides on one thread;
# the others give both every core.
# Each run writes a new file, as a user usually does, except in `replace`, which writes over an
# existing one: the path that must keep the old file safe from a crash.
set -eu
build=${1:?usage: run.sh <build dir> [picture.bmp] [runs]}
# The photo of the corpus the build was configured with, else of the one beside the clone.
corpus=$(sed -n 's/^PICTORINE_CORPUS_DIR:[A-Z]*=//p' "$build/CMakeCache.txt" 2> /dev/null || true)
picture=${2:-${corpus:-$(dirname "$0")/../../../shared/corpus}/photos/sunset-4272x2848.bmp}
[ -f "$picture" ] || { echo "no picture at $picture: give one" >&2; exit 2; }
runs=${3:-${RUNS:-5}}
all_rows="rotate rotate1 resize200 resize25 resize50 resize50_1 jpeg jpeg1 png png1 gif copy
bmpcopy replace"
rows=${ROWS:-$all_rows}
cli="$build/src/cli/pictorine-cli"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The peers' inputs, made once up front, and a picture four times as large (about 48 MP for the
# default one) for the 50 % resize.
convert "$picture" "$scratch/in.ppm"
vips copy "$scratch/in.ppm" "$scratch/in.v"
size=$(vipsheader -f width "$scratch/in.v")x$(vipsheader -f height "$scratch/in.v")
width=${size%x*}
height=${size#*x}
"$cli" convert "$picture" "$scratch/large.bmp" --format bmp24 \
  --op "resize=$((width * 2))x$((height * 2))" > /dev/null
convert "$scratch/large.bmp" "$scratch/large.ppm"
one_core="taskset -c 0"

ours_rotate() { "$cli" convert "$picture" "$scratch/out.bmp" --op rotate=30; }
peer_rotate() { vips rotate "$scratch/in.ppm" "$scratch/out.ppm" 30; }
ours_rotate1() { $one_core "$cli" convert "$picture" "$scratch/out.bmp" --op rotate=30 --threads 1; }
peer_rotate1() { VIPS_CONCURRENCY=1 $one_core vips rotate "$scratch/in.ppm" "$scratch/out.ppm" 30; }
ours_resize200() { "$cli" convert "$picture" "$scratch/out.bmp" --op "resize=$((width * 2))x$((height * 2))"; }
peer_resize200() { vips resize "$scratch/in.ppm" "$scratch/out.ppm" 2; }
ours_resize25() { "$cli" convert "$picture" "$scratch/out.bmp" --op "resize=$((width / 4))x$((height / 4))"; }
peer_resize25() { gm convert "$scratch/in.ppm" -filter Lanczos -resize 25% "$scratch/out.ppm"; }
ours_resize50() { "$cli" convert "$scratch/large.bmp" "$scratch/out.bmp" --op "resize=${width}x${height}"; }
peer_resize50() { vips resize "$scratch/large.ppm" "$scratch/out.ppm" 0.5; }
ours_resize50_1() { $one_core "$cli" convert "$scratch/large.bmp" "$scratch/out.bmp" --op "resize=${width}x${height}" --threads 1; }
peer_resize50_1() { VIPS_CONCURRENCY=1 $one_core vips resize "$scratch/large.ppm" "$scratch/out.ppm" 0.5; }
ours_jpeg() { "$cli" convert "$picture" "$scratch/out.jpg" --quality 90; }
peer_jpeg() { cjpeg -quality 90 -sample 2x2 -optimize -outfile "$scratch/out.jpg" "$scratch/in.ppm"; }
# cjpeg has only one thread.
ours_jpeg1() { "$cli" convert "$picture" "$scratch/out.jpg" --quality 90 --threads 1; }
peer_jpeg1() { peer_jpeg; }
ours_png() { "$cli" convert "$picture" "$scratch/out.png"; }
peer_png() { vips pngsave "$scratch/in.v" "$scratch/out.png"; }
ours_png1() { "$cli" convert "$picture" "$scratch/out.png" --threads 1; }
peer_png1() { VIPS_CONCURRENCY=1 vips pngsave "$scratch/in.v" "$scratch/out.png"; }
ours_gif() { "$cli" convert "$picture" "$scratch/out.gif"; }
peer_gif() { vips gifsave "$scratch/in.v" "$scratch/out.gif"; }
ours_copy() { "$cli" convert "$picture" "$scratch/out.bmp" --format bmp24; }
peer_copy() { vips copy "$scratch/in.v" "$scratch/out.v"; }
# A BMP to a new BMP against copying the file: the floor of reading and writing its bytes.
ours_bmpcopy() { ours_copy; }
peer_bmpcopy() { cp "$picture" "$scratch/out.bmp"; }
ours_replace() { ours_copy; }
peer_replace() { peer_copy; }

# The ratio each row is held to, ours over the peer's; rows without one are measured only.
goal() {
  case $1 in
    rotate) echo 0.70 ;;
    rotate1 | jpeg1) echo 1.00 ;;
    resize50) echo 0.70 ;;
    png) echo 0.40 ;;
    bmpcopy) echo 1.10 ;;
    *) echo - ;;
  esac
}

# Appends "wall user+sys" seconds of one run of a function and its children; a failing run
# stops the benchmark.
timed() {
  local out=$1
  shift
  local TIMEFORMAT='%3R %3U %3S'
  if ! { time "$@" > /dev/null 2>&1; } 2>> "$scratch/time"; then
    echo "failed: $*" >&2
    exit 1
  fi
  tail -n 1 "$scratch/time" | awk '{ printf "%s %.3f\n", $1, $2 + $3 }' >> "$out"
}

# "median min max" of a column of numbers.
summary() { sort -n | awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; print m, t[1], t[NR] }'; }

# Untimed, before each timed run: the outputs go, unless the row replaces them.
prepare() {
  if [ "$1" != replace ]; then
    rm -f "$scratch"/out.*
  fi
}

printf '%-10s %22s %6s %22s %6s %7s %6s   (%s, %s runs, wall seconds median [range], CPU seconds)\n' \
  task ours cpu peer cpu ratio goal "$(basename "$picture")" "$runs"
for row in $rows; do
  : > "$scratch/ours.times"
  : > "$scratch/peer.times"
  if [ "$row" = replace ]; then
    # The files to replace, on disk like a user's old pictures.
    timed /dev/null ours_replace
    timed /dev/null peer_replace
    sync
  fi
  i=0
  while [ "$i" -lt "$runs" ]; do
    prepare "$row"
    timed "$scratch/ours.times" "ours_$row"
    prepare "$row"
    timed "$scratch/peer.times" "peer_$row"
    i=$((i + 1))
  done
  read -r ours ours_min ours_max < <(cut -d' ' -f1 "$scratch/ours.times" | summary)
  read -r peer peer_min peer_max < <(cut -d' ' -f1 "$scratch/peer.times" | summary)
  ours_cpu=$(cut -d' ' -f2 "$scratch/ours.times" | summary | cut -d' ' -f1)
  peer_cpu=$(cut -d' ' -f2 "$scratch/peer.times" | summary | cut -d' ' -f1)
  echo "$row $ours $ours_min $ours_max $ours_cpu $peer $peer_min $peer_max $peer_cpu $(goal "$row")" |
    awk '{ printf "%-10s %7.3f [%.3f-%.3f] %6.2f %7.3f [%.3f-%.3f] %6.2f %6.2fx %6s\n",
           $1, $2, $3, $4, $5, $6, $7, $8, $9, $2 / $6, $10 }'
done
