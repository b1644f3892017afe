#!/usr/bin/env bash
# The composers against their peers: an animated GIF of 24 frames of 640 x 480 cut from a photo
# as a pan, composed at delay 10 by pictorine-cli and by ImageMagick's frame optimiser (time,
# best of a few runs, and the ratio), with the sizes of both and of gifsicle -O3 on
# ImageMagick's file; then the time of an icon library of 200 icons.
#
#   run_composers_bench.sh [photo.bmp] [path/to/pictorine-cli] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
photo=${1:-$here/../../../shared/corpus/photos/sunset-4272x2848.bmp}
cli=${2:-$here/../../build/src/cli/pictorine-cli}
runs=${3:-3}
for tool in convert identify gifsicle bc; do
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
