#!/usr/bin/env bash
# Installs what the build and the tests need, only what is missing: the Debian packages, then the browser
# tests' npm packages as tests/browser/package-lock.json pins them. Idempotent.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format
          libsqlite3-dev sqlite3 duktape-dev libedit-dev libhttp-parser-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev tmux strace time
          nodejs chromium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Some Node.js packages bring npm along; Debian's own has it as a package of its own.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || true
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core drives the chromium installed above; it downloads no browser of its own.
browser_tests="$(cd "$(dirname "$0")/../tests/browser" && pwd)"
stamp="$browser_tests/node_modules/.installed-package-lock.json"
if ! cmp -s "$browser_tests/package-lock.json" "$stamp"; then
    echo "installing the browser tests' npm packages"
    (cd "$browser_tests" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$browser_tests/package-lock.json" "$stamp"
fi
