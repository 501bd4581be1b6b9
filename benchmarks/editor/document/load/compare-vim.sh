#!/bin/sh
# Loads (and loads and saves) a generated 100 MB file of 2,000,000 lines with
# the document engine as a whole process (build-bench/bin/load-document) and
# with vim, in turn, and prints median wall time and each process's own peak
# memory. Usage: benchmarks/editor/document/load/compare-vim.sh [runs]
set -eu
top=$(cd "$(dirname "$0")/../../../.." && pwd)
runs=${1:-7}
cd "$top"
benchmarks/driver/build-bench.sh run_alternately load_document
bin=$top/build-bench/bin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
file=$work/big.txt
# Lines of 20 to 78 characters (49 on average), LF ends: 100,000,000 bytes,
# the same file the in-process benchmark (LoadBenchmark.cpp) generates.
awk 'BEGIN {
  words = "the quick brown fox jumps over the lazy dog; int x = f(y) + 42; "
  for (i = 0; i < 2000000; i++) {
    length_ = 20 + (i * 37) % 59
    line = sprintf("%07d ", i)
    while (length(line) < length_) line = line words
    print substr(line, 1, length_)
  }
}' > "$file"
echo "file: $(wc -c < "$file") bytes, $(wc -l < "$file") lines; load average $(cut -d' ' -f1-3 /proc/loadavg)"

vim="vim -u NONE -i NONE -N -n -es"
echo "== load"
"$bin/run-alternately" -n "$runs" --per-byte "$file" \
  load-document "$bin/load-document" "$file" -- \
  vim $vim -c 'qa!' "$file"
echo "== load and save"
"$bin/run-alternately" -n "$runs" --per-byte "$file" \
  load-document "$bin/load-document" -s "$work/ours.txt" "$file" -- \
  vim $vim -c "w! $work/vim.txt" -c 'qa!' "$file"
cmp "$work/ours.txt" "$file" && cmp "$work/vim.txt" "$file" && echo "both saved the file unchanged"
