#!/usr/bin/env bash
# Compares our GIF save of a photograph with vips and with netpbm's median cut, all without
# dithering: time (best of a few runs) and its ratio to vips, file size, and PSNR of the GIF
# decoded back against the source (both through ImageMagick).
#
#   compare_gif_encoders.sh [photo.bmp] [path/to/formats_gif_bench] [runs]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
photo=${1:-$here/../../../shared/corpus/photos/sunset-4272x2848.bmp}
bench=${2:-$here/../../build/bench/formats_gif/formats_gif_bench}
runs=${3:-3}
psnr_tool=$(dirname "$bench")/formats_gif_psnr
for tool in vips pnmcolormap pnmremap pamtogif convert bc; do
  command -v "$tool" > /dev/null || { echo "missing $tool" >&2; exit 1; }
done
[ -x "$bench" ] && [ -x "$psnr_tool" ] ||
  { echo "build formats_gif_bench and formats_gif_psnr first (or pass the path)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert "$photo" "$work/in.ppm"
convert "$photo" rgb:"$work/in.rgb"

# shellcheck source=../support/wall_time.sh
. "$(dirname "$0")/../support/wall_time.sh"

psnr() {
  convert "$1" rgb:"$work/back.rgb"
  "$psnr_tool" "$work/in.rgb" "$work/back.rgb"
}

t_vips=$(best_time "vips gifsave '$work/in.ppm' '$work/vips.gif' --dither 0")
t_netpbm=$(best_time "pnmcolormap 256 '$work/in.ppm' > '$work/map.ppm' 2> /dev/null && \
  pnmremap -mapfile='$work/map.ppm' -nofloyd '$work/in.ppm' 2> /dev/null | \
  pamtogif > '$work/netpbm.gif' 2> /dev/null")
t_ours_process=$(best_time "'$bench' '$photo' '$work/ours.gif' 1 > /dev/null")
t_ours=$("$bench" "$photo" "$work/ours.gif" "$runs")

printf '%-28s %9s %9s %11s %8s\n' encoder seconds "x vips" bytes "PSNR dB"
row() {
  printf '%-28s %9.3f %9.2f %11d %8s\n' "$1" "$2" "$(echo "$2 / $t_vips" | bc -l)" \
    "$(stat -c %s "$3")" "$(psnr "$3")"
}
row "vips gifsave --dither 0" "$t_vips" "$work/vips.gif"
row "netpbm median cut" "$t_netpbm" "$work/netpbm.gif"
row "ours: EncodeGif" "$t_ours" "$work/ours.gif"
row "ours: whole process" "$t_ours_process" "$work/ours.gif"
