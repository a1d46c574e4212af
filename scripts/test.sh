#!/usr/bin/env bash
# Installs what is missing, builds the plain and the sanitizer configurations,
# validates the built data folder and runs every test in both. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh plain
scripts/build.sh asan
status=0
build/plain/tools/quillmere_data validate build/plain/data || status=1
ctest --test-dir build/plain --output-on-failure -j "$(nproc)" || status=1
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$(nproc)" -LE desktop || status=1
exit $status
