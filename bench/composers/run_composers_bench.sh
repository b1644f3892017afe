#!/usr/bin/env bash
# The composers against their peers: an animated GIF of 24 frames of 640 x 480 cut from a photo
# as a pan, composed at delay 10 by pictorine-cli and by ImageMagick's frame optimiser (time,
# best of a few runs, and the ratio), with the sizes of both and of gifsicle -O3 on
# ImageMagick's file; then the time of an icon library of 200 icons; then the time and peak memory
# of two jobs the composers' budgets keep small: a multiple-image icon of an icon whose 65,534
# entries share one image, and an animated GIF of 3,000 frames of 64 x 64.
#
#   run_composers_bench.sh [photo.bmp] [path/to/pictorine-cli] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
photo=${1:-$here/../../../shared/corpus/photos/sunset-4272x2848.bmp}
cli=${2:-$here/../../build/src/cli/pictorine-cli}
runs=${3:-3}
for tool in convert identify gifsicle bc python3; do
  command -v "$tool" > /dev/null || { echo "missing $tool" >&2; exit 1; }
done
[ -x "$cli" ] || { echo "build pictorine-cli first (or pass its path)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=../support/wall_time.sh
. "$(dirname "$0")/../support/wall_time.sh"

# The pan: 24 crops from left to right across the middle of the photo.
dimensions=$(identify -format '%w %h' "$photo")
width=${dimensions% *}
height=${dimensions#* }
frames=24
step=$(( (width - 640) / (frames - 1) ))
top=$(( (height - 480) / 2 ))
for i in $(seq 0 $((frames - 1))); do
  convert "$photo" -crop "640x480+$((i * step))+$top" +repage "BMP3:$work/frame$(printf %02d "$i").bmp"
done

t_ours=$(best_time "'$cli' animated-gif '$work/ours.gif' '$work'/frame*.bmp --delay 10")
t_magick=$(best_time "convert -delay 10 '$work'/frame*.bmp -layers Optimize '$work/magick.gif'")
gifsicle -O3 "$work/magick.gif" -o "$work/magick-O3.gif"

size() { stat -c %s "$1"; }
echo "animated GIF, $frames frames of 640 x 480 (pan step $step px), delay 10"
printf '  %-34s %8.3f s\n' "pictorine-cli animated-gif" "$t_ours"
printf '  %-34s %8.3f s\n' "convert -layers Optimize" "$t_magick"
printf '  %-34s %8.2f (goal: at most 0.5)\n' "time ratio, ours / ImageMagick" "$(echo "$t_ours / $t_magick" | bc -l)"
printf '  %-34s %10d bytes\n' "ours" "$(size "$work/ours.gif")"
printf '  %-34s %10d bytes\n' "ImageMagick" "$(size "$work/magick.gif")"
printf '  %-34s %10d bytes\n' "gifsicle -O3 on ImageMagick's" "$(size "$work/magick-O3.gif")"

# 200 icons of 32 x 32 at 256 colours, each cut from another part of the photo.
mkdir "$work/icons"
convert "$photo" -resize 640x400! +repage -crop 32x32 +repage "BMP3:$work/icons/tile%03d.bmp"
icons=()
for i in $(seq 0 199); do
  tile=$(printf '%s/icons/tile%03d' "$work" "$i")
  "$cli" convert "$tile.bmp" "$tile.ico" --format ico8
  icons+=("$tile.ico")
done
t_library=$(best_time "'$cli' icon-library '$work/library.icl' ${icons[*]}")
echo "icon library of ${#icons[@]} icons ($(size "$work/library.icl") bytes, shift $(od -An -tu2 -j192 -N2 "$work/library.icl" | tr -d ' '))"
printf '  %-34s %8.3f s\n' "pictorine-cli icon-library" "$t_library"

# Time and peak memory of one run.
time_and_peak() {
  /usr/bin/time -f '%e s, %M KiB peak' bash -c "$1 > /dev/null" 2>&1 | tail -n 1
}

# An icon of 65,534 entries that all point at one 32 x 32 image.
python3 - "$work/icons/tile000.ico" "$work/shared.ico" <<'PY'
import struct, sys
source = open(sys.argv[1], "rb").read()
entry = source[6:22]
size, offset = struct.unpack("<II", entry[8:16])
count = 65534
start = 6 + 16 * count
directory = struct.pack("<HHH", 0, 1, count) + (entry[:8] + struct.pack("<II", size, start)) * count
open(sys.argv[2], "wb").write(directory + source[offset:offset + size])
PY
echo "multi-icon of 65,534 entries sharing one image, and one icon more"
printf '  %-34s %s\n' "pictorine-cli multi-icon" \
  "$(time_and_peak "'$cli' multi-icon '$work/shared-out.ico' '$work/shared.ico' '${icons[1]}'")"

frames64=()
for i in $(seq 0 2); do
  convert "$photo" -resize 640x400! -crop "64x64+$((i * 64))+0" +repage "BMP3:$work/small$i.bmp"
done
for i in $(seq 0 2999); do frames64+=("$work/small$((i % 3)).bmp"); done
echo "animated GIF of ${#frames64[@]} frames of 64 x 64"
printf '  %-34s %s\n' "pictorine-cli animated-gif" \
  "$(time_and_peak "'$cli' animated-gif '$work/many.gif' ${frames64[*]} --delay 5")"
