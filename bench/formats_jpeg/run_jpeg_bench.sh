#!/bin/sh
# Times cjpeg and jpeg_encode_bench as whole programs on the same photo (best of several runs)
# and prints the time ratio, the file sizes and the PSNR of each decoded file against the source.
#   run_jpeg_bench.sh [photo.bmp] [runs]
set -eu
photo=${1:-@PICTORINE_BENCH_PHOTO@}
runs=${2:-7}
[ -n "$photo" ] || { echo "usage: $0 photo.bmp [runs] (the build has no picture corpus)"; exit 2; }
encoder=@ENCODER@
for tool in cjpeg djpeg bmptopnm compare; do
  command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bmptopnm "$photo" > "$work/in.ppm" 2>/dev/null

# Best wall time in seconds of `runs` runs of the command in $@.
best() {
  b=""
  i=0
  while [ $i -lt "$runs" ]; do
    s=$(date +%s.%N)
    "$@"
    e=$(date +%s.%N)
    t=$(echo "$e - $s" | bc -l)
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
    i=$((i + 1))
  done
  echo "$b"
}
peer() { cjpeg -quality 90 -sample 2x2 -optimize -dct float "$work/in.ppm" > "$work/peer.jpg"; }
ours() { "$encoder" "$photo" "$work/ours.jpg" 2>/dev/null; }
ours1() { "$encoder" "$photo" "$work/ours1.jpg" 1 2>/dev/null; }

t_peer=$(best peer)
t_ours=$(best ours)
t_ours1=$(best ours1)
cmp -s "$work/ours.jpg" "$work/ours1.jpg" || echo "warning: the output depends on the thread count"
encoder_only=$("$encoder" "$photo" "$work/ours.jpg" 2>&1)
psnr() { djpeg -pnm "$1" > "$1.ppm" && compare -metric PSNR "$work/in.ppm" "$1.ppm" null: 2>&1 || true; }
echo "photo:  $(basename "$photo")"
printf 'cjpeg:  %.3f s  %d bytes  PSNR %s dB\n' "$t_peer" "$(wc -c < "$work/peer.jpg")" "$(psnr "$work/peer.jpg")"
printf 'ours:   %.3f s  %d bytes  PSNR %s dB\n' "$t_ours" "$(wc -c < "$work/ours.jpg")" "$(psnr "$work/ours.jpg")"
printf 'ours, one thread: %.3f s\n' "$t_ours1"
echo "ours, $encoder_only"
printf 'ratio:  %.2f (ours / cjpeg, goal at most 1.25); one thread %.2f\n' \
  "$(echo "$t_ours / $t_peer" | bc -l)" "$(echo "$t_ours1 / $t_peer" | bc -l)"
