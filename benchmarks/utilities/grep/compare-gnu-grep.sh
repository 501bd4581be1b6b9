#!/bin/sh
# Times our grep against GNU grep and ripgrep on the same generated corpus as
# whole processes in turn (build-bench/bin/run-alternately: medians, each
# process's own peak memory, output read from a pipe and thrown away), and
# checks that all three select the same lines. Usage (from anywhere):
#   benchmarks/utilities/grep/compare-gnu-grep.sh [megabytes] [runs]
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
megabytes=${1:-200}
runs=${2:-7}

cd "$top"
benchmarks/driver/build-bench.sh grep_program run_alternately
ours=$top/build-bench/bin/grep
compare=$top/build-bench/bin/run-alternately

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
corpus=$work/corpus.txt

# Log-like lines with words of mixed case, numbers with units and, rarely,
# the literal "=4711;" and the word "warning" in any case.
awk -v bytes=$((megabytes * 1024 * 1024)) 'BEGIN {
  srand(20261221)
  split("Request served cache miss Worker started connection closed retry queued " \
        "WARNING Warning warning warn error Error timeout user session token parse " \
        "include define struct return value buffer index", words, " ")
  nwords = length(words)
  split("INFO DEBUG NOTICE TRACE", levels, " ")
  total = 0
  while (total < bytes) {
    line = sprintf("2026-12-%02d %02d:%02d:%02d.%03d %s [worker-%d]", 1 + int(rand() * 28),
                   int(rand() * 24), int(rand() * 60), int(rand() * 60), int(rand() * 1000),
                   levels[1 + int(rand() * 4)], int(rand() * 64))
    n = 3 + int(rand() * 10)
    for (i = 0; i < n; i++) {
      r = rand()
      w = words[1 + int(rand() * nwords)]
      if (r < 0.04) w = int(rand() * 5000) "ms"
      else if (r < 0.05) w = int(rand() * 900) "MS"
      else if (r < 0.0502) w = "id=4711;"
      else if (r < 0.12) w = "id=" int(rand() * 100000)
      line = line " " w
    }
    if (rand() < 0.02) line = ""
    print line
    total += length(line) + 1
  }
}' > "$corpus"

echo "corpus: $(wc -c < "$corpus") bytes, $(wc -l < "$corpus") lines; load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
# compare KIND OURS_ARGS -- GNU_ARGS -- RG_ARGS (each list one word per argument)
compare() {
  kind=$1
  shift
  echo "== $kind"
  "$compare" -n "$runs" --input "$corpus" --same-output "$@" || status=1
}
# GNU grep and ripgrep take the pattern case-blind (-i) as ours always does.
gnu="env LC_ALL=C grep"
rg="rg --no-config -i"
compare "literal =4711;" ours "$ours" "=4711;" -- gnu $gnu -i "=4711;" -- rg $rg -F "=4711;"
compare "class with repetition [0-9]+ms" ours "$ours" "[0-9]+ms" -- \
  gnu $gnu -i -E "[0-9]+ms" -- rg $rg "[0-9]+ms"
compare "case-blind word warning" ours "$ours" "warning" -- gnu $gnu -i "warning" -- \
  rg $rg "warning"
compare "count -c warning" ours "$ours" -c "warning" -- gnu $gnu -i -c "warning" -- \
  rg $rg -c "warning"
compare "inverted -v :d" ours "$ours" -v ":d" -- gnu $gnu -i -v "[0-9]" -- rg $rg -v "[0-9]"
exit $status
