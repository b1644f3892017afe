# Shared by the benchmark scripts that time whole processes; sourced, not run.

# Wall seconds of one run of a command; a failing command stops the benchmark.
seconds() {
  start=$(date +%s.%N)
  if ! "$@" > /dev/null 2>&1; then
    echo "failed: $*" >&2
    exit 1
  fi
  stop=$(date +%s.%N)
  echo "$start $stop" | awk '{ printf "%.4f\n", $2 - $1 }'
}

median() { sort -n | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }

# Best wall time in seconds of `runs` (set by the caller) runs of a shell command.
best_time() {
  local best=
  for _ in $(seq "$runs"); do
    local start end t
    start=$(date +%s.%N)
    bash -c "$1"
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}
