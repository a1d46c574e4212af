#!/usr/bin/env bash
# Configures and builds one configuration: plain (default) or asan.
# Usage: scripts/build.sh [plain|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
config="${1:-plain}"
case "$config" in
  plain) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)  flags=(-DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_SANITIZE=ON -DQUILLMERE_DATA_DIR="$PWD/build/plain/data") ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
cmake -S . -B "build/$config" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$config" --parallel "$(nproc)"
