#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS seconds each, fuzz_NAME starting from the seeds kept in
# corpus/NAME. New inputs go to a scratch folder, which also holds the targets' own temporary folders, so that
# nothing is left behind even by a target that crashes or is stopped; crashes are kept in
# BUILD_DIR/fuzz-artifacts. The scratch folder is in memory (/dev/shm) where it can be, so that the targets'
# store saves cost no disk flushes.
set -euo pipefail
usage="usage: tests/fuzz/run.sh BUILD_DIR SECONDS"
build=${1:?$usage}
seconds=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=$(mktemp -d -p /dev/shm); else scratch=$(mktemp -d); fi
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
mkdir -p "$scratch/tmp" "$build/fuzz-artifacts"
for target in "$build"/bin/fuzz_*; do
    name=$(basename "$target")
    echo "== $name for ${seconds}s"
    mkdir -p "$scratch/$name"
    # The fuzzer's driver links the C++ library before the shared sanitizer runtime, which must come first.
    runtime=$(ldd "$target" | awk '/libclang_rt\.asan/ { print $3; exit }')
    TMPDIR="$scratch/tmp" LD_PRELOAD="$runtime" "$target" -max_total_time="$seconds" -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" "$scratch/$name" "$here/corpus/${name#fuzz_}"
done
