#!/usr/bin/env bash
# Configures and builds one configuration: plain (default) or asan.
# Usage: [JOBS=n] scripts/build.sh [plain|asan]   (JOBS: parallel compile jobs, default nproc)
set -euo pipefail
cd "$(dirname "$0")/.."
config="${1:-plain}"
case "$config" in
  plain) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)  flags=(-DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_SANITIZE=ON -DQUILLMERE_DATA_DIR="$PWD/build/plain/data") ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
# A compiler cache, where installed, makes rebuilds and parallel checkouts cheap.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "build/$config" -G Ninja "${flags[@]}" >/dev/null
jobs="${JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then echo "JOBS must be a positive whole number: $jobs" >&2; exit 2; fi
cmake --build "build/$config" --parallel "$jobs"
