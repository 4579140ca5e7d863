#!/usr/bin/env bash
# Installs what is missing, builds Meandrix (Release) and opens its window.
# Extra arguments go to the program, e.g. tools/run.sh --seed 7
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMEANDRIX_BENCH=OFF > /dev/null
cmake --build build --target meandrix
exec ./build/src/meandrix "$@"
