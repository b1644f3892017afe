#!/usr/bin/env bash
# The window's memory on the 12-megapixel photo (goal: at most 110 MB after opening, at most
# 10 MB more after 5 one-pixel lines), on an X server of its own (Xvfb):
#   - the program itself, started with the photo as `scripts/run` starts it: resident memory
#     from /proc once the picture is shown;
#   - bench_window_memory: the same window in one process, after opening, after 5 and after
#     100 lines drawn through the view's mouse events, and 100 Undo steps checked against the
#     opened picture byte for byte;
#   - bench_document_memory: the headless document alone, for the same figures.
# Needs a build with -DPICTORINE_BENCH=ON.
# Usage: bench/window_memory/run.sh [BUILD_DIR] [picture]   (default: build, the photo)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
# The photo of the corpus the build was configured with, else of the one beside the clone.
corpus=$(sed -n 's/^PICTORINE_CORPUS_DIR:[A-Z]*=//p' "$build/CMakeCache.txt" 2> /dev/null || true)
picture=${2:-${corpus:-../shared/corpus}/photos/sunset-4272x2848.bmp}
program="$build/src/ui/pictorine"
window_bench="$build/bench/window_memory/bench_window_memory"
document_bench="$build/bench/document/bench_document_memory"
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is missing"; exit 0; }
for p in "$program" "$window_bench" "$document_bench"; do
  [ -x "$p" ] || { echo "build $p first"; exit 1; }
done
[ -f "$picture" ] || { echo "skipped: $picture is missing"; exit 0; }

run_x() { tests/support/run_under_xvfb.sh "$@"; }

# The program as a user starts it: the picture is shown within a few seconds. It runs with a
# home of its own, so that a recovery copy the user's last session left (which the program offers
# to restore, and so holds) does not count in the figure, and the run leaves nothing in theirs.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_STATE_HOME=$home/state XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
run_x bash -c '
  "$0" "$1" >/dev/null 2>&1 &
  pid=$!
  sleep 4
  echo "pictorine after opening: $(awk "/VmRSS/ {print int(\$2 / 1024)}" /proc/$pid/status) MB"
  kill $pid
  wait $pid 2>/dev/null || true
' "$program" "$picture"

echo "--- the window, one process"
run_x /usr/bin/time -f "peak %M kB, %e s" "$window_bench" "$picture"
echo "--- the headless document"
/usr/bin/time -f "peak %M kB, %e s" "$document_bench" "$picture"
