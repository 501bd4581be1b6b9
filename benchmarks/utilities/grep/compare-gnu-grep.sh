#!/bin/sh
# Times our grep against GNU grep on the same generated corpus, side by side,
# and checks that both select the same lines. Usage (from anywhere):
#   benchmarks/utilities/grep/compare-gnu-grep.sh [megabytes] [runs]
set -eu
top=$(cd "$(dirname "$0")/../../.." && pwd)
megabytes=${1:-200}
runs=${2:-3}

cd "$top"
if [ ! -x build-bench/bin/grep ]; then
  tools/bootstrap tools/packages.txt tools/packages-bench.txt
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF -DVEXA_BENCHMARKS=ON >/dev/null
fi
cmake --build build-bench --target grep_program >/dev/null
ours=$top/build-bench/bin/grep
gnu=/usr/bin/grep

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

# Wall time of a command in seconds (best of $runs), output to a file.
best_time() {
  out=$1
  shift
  best=
  i=0
  while [ $i -lt "$runs" ]; do
    start=$(date +%s.%N)
    "$@" < "$corpus" > "$out" || true
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
    i=$((i + 1))
  done
  echo "$best"
}

size=$(wc -c < "$corpus")
lines=$(wc -l < "$corpus")
echo "corpus: $size bytes, $lines lines; best of $runs runs each"
printf '%-22s %-26s %10s %9s %9s %7s\n' "kind" "pattern (ours | GNU)" "selected" "ours s" "GNU s" "ratio"
status=0
compare() {
  kind=$1 ourPattern=$2
  shift 2
  tOurs=$(best_time "$work/ours.out" "$ours" "$ourPattern")
  tGnu=$(best_time "$work/gnu.out" env LC_ALL=C "$gnu" "$@")
  if cmp -s "$work/ours.out" "$work/gnu.out"; then same=""; else same="  DIFFERENT LINES"; status=1; fi
  selected=$(wc -l < "$work/ours.out")
  ratio=$(echo "scale=2; $tOurs / $tGnu" | bc)
  printf '%-22s %-26s %10s %9.3f %9.3f %6sx%s\n' "$kind" "$ourPattern | $*" "$selected" "$tOurs" "$tGnu" "$ratio" "$same"
}

compare "literal" "=4711;" "=4711;"
compare "class + repetition" "[0-9]+ms" -i -E "[0-9]+ms"
compare "case-blind word" "warning" -i "warning"
exit $status
