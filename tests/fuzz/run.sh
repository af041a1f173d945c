#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS seconds, starting from the seed corpus kept here. New
# inputs go to a scratch folder, which also holds the targets' own temporary folders, so that nothing is
# left behind even by a target that crashes or is stopped; crashes are kept in BUILD_DIR/fuzz-artifacts.
set -euo pipefail
usage="usage: tests/fuzz/run.sh BUILD_DIR SECONDS"
build=${1:?$usage}
seconds=${2:?$usage}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
mkdir -p "$scratch/corpus" "$scratch/tmp" "$build/fuzz-artifacts"
for target in "$build"/bin/fuzz_*; do
    echo "== $(basename "$target") for ${seconds}s"
    # The fuzzer's driver links the C++ library before the shared sanitizer runtime, which must come first.
    runtime=$(ldd "$target" | awk '/libclang_rt\.asan/ { print $3; exit }')
    TMPDIR="$scratch/tmp" LD_PRELOAD="$runtime" "$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/" "$scratch/corpus" "$here/corpus"
done
