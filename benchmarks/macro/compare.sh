#!/bin/sh
# Times qmi against Lua 5.4 and Python 3 on the same two programs: a
# counting loop of 10,000,000 passes and 100,000 passes that call string
# built-ins. Run by hand: benchmarks/macro/compare.sh [runs]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
here="$top/benchmarks/macro/scripts"
runs=${1:-3}
cmake -S "$top" -B "$top/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVEXA_TESTS=OFF -DVEXA_BENCHMARKS=ON >/dev/null
cmake --build "$top/build-bench" --target qmi_program >/dev/null
qmi="$top/build-bench/bin/qmi"
lua=$(command -v lua5.4 || true)
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

# Best wall time of $runs runs, in milliseconds; prints the program's last
# output line beside it so that the three can be seen to agree.
best() {
  best_ms=
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    line=$("$@" | tail -n 1)
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
  done
  printf '%8s ms  %s\n' "$best_ms" "$line"
}

for program in count builtins; do
  echo "== $program (best of $runs)"
  printf 'qmi     '; best "$qmi" "$here/$program.qm"
  if [ -n "$lua" ]; then printf 'lua5.4  '; best "$lua" "$here/$program.lua"; else echo "lua5.4  not installed"; fi
  printf 'python3 '; best "$python" "$here/$program.py"
done
