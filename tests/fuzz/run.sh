#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS seconds each, fuzz_NAME starting from the seeds kept in
# corpus/NAME. New inputs go to a scratch folder; crashes are kept in BUILD_DIR/fuzz-artifacts. The targets'
# store files live in memory (/dev/shm) where it can, so that their saves cost no disk flushes.
set -euo pipefail
usage="usage: tests/fuzz/run.sh BUILD_DIR SECONDS"
build=${1:?$usage}
seconds=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/fuzz-artifacts"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
for target in "$build"/bin/fuzz_*; do
    name=$(basename "$target")
    echo "== $name for ${seconds}s"
    mkdir -p "$scratch/$name"
    # The fuzzer's driver links the C++ library before the shared sanitizer runtime, which must come first.
    runtime=$(ldd "$target" | awk '/libclang_rt\.asan/ { print $3; exit }')
    LD_PRELOAD="$runtime" "$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/" "$scratch/$name" "$here/corpus/${name#fuzz_}"
done
