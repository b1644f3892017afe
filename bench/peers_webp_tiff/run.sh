#!/bin/sh
# WebP and TIFF as whole processes, ours against vips, run alternately; prints the median wall
# times, their ratio and the file sizes. Writing: ours reads the BMP, as a user's batch run
# does, and vips reads its own format, its fastest input. Reading: each turns the file into an
# uncompressed picture, ours a BMP and vips its own format (`vips copy`).
#   bench/peers_webp_tiff/run.sh <build dir> [picture.bmp] [runs]
# ROWS picks rows by name (default: all of webp webp-lossless tiff tiff-uncompressed
# read-webp read-webp-lossless read-tiff read-tiff-uncompressed).
set -eu
build=${1:?usage: run.sh <build dir> [picture.bmp] [runs]}
picture=${2:-$(dirname "$0")/../../../shared/corpus/photos/sunset-4272x2848.bmp}
runs=${3:-${RUNS:-5}}
rows=${ROWS:-webp webp-lossless tiff tiff-uncompressed read-webp read-webp-lossless read-tiff read-tiff-uncompressed}
cli="$build/src/cli/pictorine-cli"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

convert "$picture" "$scratch/in.ppm"
vips copy "$scratch/in.ppm" "$scratch/in.v"
# The files the reading rows start from, written by us.
"$cli" convert "$picture" "$scratch/in-lossy.webp" --format webp --quality 90
"$cli" convert "$picture" "$scratch/in-lossless.webp" --format webp-lossless
"$cli" convert "$picture" "$scratch/in-deflate.tif" --format tiff
"$cli" convert "$picture" "$scratch/in-none.tif" --format tiff-uncompressed

# Both lossy at quality 90 with the encoders' default effort; TIFF deflate with the horizontal
# predictor on both sides.
ours_webp() { "$cli" convert "$picture" "$scratch/ours.webp" --format webp --quality 90; }
peer_webp() { vips webpsave "$scratch/in.v" "$scratch/peer.webp" --Q 90; }
ours_webp_lossless() { "$cli" convert "$picture" "$scratch/ours.webp" --format webp-lossless; }
peer_webp_lossless() { vips webpsave "$scratch/in.v" "$scratch/peer.webp" --lossless; }
ours_tiff() { "$cli" convert "$picture" "$scratch/ours.tif" --format tiff; }
peer_tiff() { vips tiffsave "$scratch/in.v" "$scratch/peer.tif" --compression deflate --predictor horizontal; }
ours_tiff_uncompressed() { "$cli" convert "$picture" "$scratch/ours.tif" --format tiff-uncompressed; }
peer_tiff_uncompressed() { vips tiffsave "$scratch/in.v" "$scratch/peer.tif" --compression none; }
ours_read_webp() { "$cli" convert "$scratch/in-lossy.webp" "$scratch/ours.bmp" --format bmp24; }
peer_read_webp() { vips copy "$scratch/in-lossy.webp" "$scratch/peer.v"; }
ours_read_webp_lossless() { "$cli" convert "$scratch/in-lossless.webp" "$scratch/ours.bmp" --format bmp24; }
peer_read_webp_lossless() { vips copy "$scratch/in-lossless.webp" "$scratch/peer.v"; }
ours_read_tiff() { "$cli" convert "$scratch/in-deflate.tif" "$scratch/ours.bmp" --format bmp24; }
peer_read_tiff() { vips copy "$scratch/in-deflate.tif" "$scratch/peer.v"; }
ours_read_tiff_uncompressed() { "$cli" convert "$scratch/in-none.tif" "$scratch/ours.bmp" --format bmp24; }
peer_read_tiff_uncompressed() { vips copy "$scratch/in-none.tif" "$scratch/peer.v"; }

# shellcheck source=../support/wall_time.sh
. "$(dirname "$0")/../support/wall_time.sh"

size_of() { [ -f "$1" ] && wc -c < "$1" || echo 0; }

printf '%-24s %10s %10s %7s %12s %12s   (%s, median of %s)\n' task ours peer ratio "ours bytes" \
  "peer bytes" "$(basename "$picture")" "$runs"
for row in $rows; do
  name=$(echo "$row" | tr - _)
  : > "$scratch/ours.times"
  : > "$scratch/peer.times"
  i=0
  while [ "$i" -lt "$runs" ]; do
    rm -f "$scratch"/ours.* "$scratch"/peer.*
    seconds "ours_$name" >> "$scratch/ours.times"
    seconds "peer_$name" >> "$scratch/peer.times"
    i=$((i + 1))
  done
  ours=$(median < "$scratch/ours.times")
  peer=$(median < "$scratch/peer.times")
  case $row in
    read-*) ob=-; pb=- ;;
    webp*) ob=$(size_of "$scratch/ours.webp"); pb=$(size_of "$scratch/peer.webp") ;;
    *) ob=$(size_of "$scratch/ours.tif"); pb=$(size_of "$scratch/peer.tif") ;;
  esac
  echo "$row $ours $peer $ob $pb" |
    awk '{ printf "%-24s %9.3fs %9.3fs %6.2fx %12s %12s\n", $1, $2, $3, $2 / $3, $4, $5 }'
done
