#!/bin/sh
# How many tests the ctest output log LOG says passed ("100% tests passed, 0 tests failed out of N").
#   ctest-count.sh LOG
sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1" | tail -n 1
