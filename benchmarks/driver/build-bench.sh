#!/bin/sh
# Installs what the benchmarks need and builds the named targets optimised in
# build-bench (the comparison scripts call it with what they run).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
tools/bootstrap tools/packages.txt tools/packages-bench.txt
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF \
  -DVEXA_BENCHMARKS=ON >/dev/null
cmake --build build-bench --target "$@" >/dev/null
