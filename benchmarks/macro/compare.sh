#!/bin/sh
# Times qmi against Lua 5.4 and Python 3 as whole processes in turn
# (build-bench/bin/run-alternately: medians, each process's own peak memory)
# on the same programs in scripts/: a counting loop of 10,000,000 passes
# (count), 100,000 passes calling six string built-ins (builtins), 1,000,000
# passes calling strlen and comparing (calls) and 1,000,000 appends (strings).
# The last output lines must agree. Usage: benchmarks/macro/compare.sh [runs]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
here="$top/benchmarks/macro/scripts"
runs=${1:-7}
cd "$top"
benchmarks/driver/build-bench.sh qmi_program run_alternately
qmi=$top/build-bench/bin/qmi
compare=$top/build-bench/bin/run-alternately
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

last_line() { "$@" | tail -n 1 | sed 's/ *$//'; }

echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
for program in count builtins calls strings; do
  ours=$(last_line "$qmi" "$here/$program.qm")
  lua=$(last_line lua5.4 "$here/$program.lua")
  py=$(last_line "$python" "$here/$program.py")
  echo "== $program: $ours"
  if [ "$ours" != "$lua" ] || [ "$ours" != "$py" ]; then
    echo "OUTPUTS DIFFER: qmi '$ours', lua5.4 '$lua', python3 '$py'"
    status=1
  fi
  "$compare" -n "$runs" qmi "$qmi" "$here/$program.qm" -- lua5.4 lua5.4 "$here/$program.lua" \
    -- python3 "$python" "$here/$program.py"
done
exit $status
