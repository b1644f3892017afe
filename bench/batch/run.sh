#!/bin/sh
# Converting a folder of photos to JPEG, three ways, beside ImageMagick's mogrify on the same
# files: one call with --jobs 6; six calls at once with --threads 2 each; six calls in a row.
# Prints the median wall times and each one's ratio to mogrify's.
#   bench/batch/run.sh <build dir> [runs]
# PHOTOS overrides the list of pictures (default: the six photos of the corpus).
set -eu
build=${1:?usage: run.sh <build dir> [runs]}
runs=${2:-${RUNS:-5}}
corpus=$(dirname "$0")/../../../shared/corpus/photos
photos=${PHOTOS:-$(ls "$corpus"/*.bmp | grep -v screenshot)}
cli="$build/src/cli/pictorine-cli"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/out"

one_call_jobs6() {
  # shellcheck disable=SC2086
  "$cli" convert $photos --output-dir "$scratch/out" --format jpeg --jobs 6
}
six_at_once_threads2() {
  pids=
  for p in $photos; do
    "$cli" convert "$p" "$scratch/out/$(basename "$p" .bmp).jpg" --threads 2 &
    pids="$pids $!"
  done
  status=0
  for pid in $pids; do wait "$pid" || status=1; done
  return $status
}
six_in_a_row() {
  for p in $photos; do "$cli" convert "$p" "$scratch/out/$(basename "$p" .bmp).jpg" || return 1; done
}
mogrify_jpg() {
  # shellcheck disable=SC2086
  mogrify -path "$scratch/out" -format jpg $photos
}

# shellcheck source=../support/wall_time.sh
. "$(dirname "$0")/../support/wall_time.sh"

ways="one_call_jobs6 six_at_once_threads2 six_in_a_row mogrify_jpg"
for way in $ways; do : > "$scratch/$way.times"; done
i=0
while [ "$i" -lt "$runs" ]; do
  # Alternated, so that a busy moment of the machine falls on every way alike.
  for way in $ways; do seconds "$way" >> "$scratch/$way.times"; done
  i=$((i + 1))
done
peer=$(median < "$scratch/mogrify_jpg.times")
printf '%-22s %9s %8s   (%s photos, %s processors, median of %s)\n' way seconds "/mogrify" \
  "$(echo $photos | wc -w)" "$(nproc)" "$runs"
for way in $ways; do
  t=$(median < "$scratch/$way.times")
  printf '%-22s %9.3f %8.2f\n' "$way" "$t" "$(echo "$t $peer" | awk '{ print $1 / $2 }')"
done
