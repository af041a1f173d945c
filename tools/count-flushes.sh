#!/usr/bin/env bash
# Counts zelhost's flushes to the disk (fsync, fdatasync and the like, as strace sees them) where their
# number is a choice: a one-shot `settings set` on a new store and on a store it changes, and `zelhost run`
# in its sandbox, whose stores nobody keeps. --check also fails unless the sandbox flushes nothing at all
# and a set on the user's store flushes (each committed set reaches the disk).
# Usage: tools/count-flushes.sh [--check] ZELHOST
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
zelhost="$(realpath "${1:?usage: $0 [--check] ZELHOST}")"
command -v strace >/dev/null || { echo "$0: strace is not installed (make deps installs it)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# zelhost's own folders, and the sandbox's, inside the work folder.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" HOME="$work/home" TMPDIR="$work"

# The number of flushes that zelhost ARGS... makes, all its threads and children included.
flushes() {
    strace -f -qq -o "$work/trace" -e trace=fsync,fdatasync,sync_file_range,syncfs,sync,msync \
        "$zelhost" "$@" >/dev/null
    grep -cE '^[0-9]+ +[a-z_]*sync[a-z_]*\(' "$work/trace" || true
}

set_key() {
    flushes --settings settings.db --admin admin.db settings set JR4HXNNOpen HXNNOpenEditabilityMode "$1"
}

# A script that writes both of the sandbox's stores: a saved value, an administrator value and a lock.
cat > writes.js <<'SCRIPT'
var repository = host.repository("JR4HXNNOpen");
repository.set("HXNNOpenEditabilityMode", 1);
repository.commit();
repository.save();
repository.setAdminValue("HXNNOpenWarningEditionMode", 1);
repository.lock("HXNNOpenWarningEditionMode");
SCRIPT
: > empty.js

new_store=$(set_key 1)
changed=$(set_key 0)
sandbox_empty=$(flushes run empty.js)
sandbox_writes=$(flushes run writes.js)

printf '%-52s %s\n' "measure" "flushes" \
    "settings set, a new store" "$new_store" \
    "settings set, a change of a store" "$changed" \
    "run in the sandbox, an empty script" "$sandbox_empty" \
    "run in the sandbox, a script writing both stores" "$sandbox_writes"

if [ "$check" = 1 ]; then
    failed=0
    for n in "$sandbox_empty" "$sandbox_writes"; do
        [ "$n" = 0 ] || { echo "FAIL: the sandbox's stores were flushed" >&2; failed=1; }
    done
    for n in "$new_store" "$changed"; do
        [ "$n" -ge 1 ] || { echo "FAIL: a set on the user's store did not reach the disk" >&2; failed=1; }
    done
    exit "$failed"
fi
