#!/usr/bin/env bash
# Runs the full-disk test on a real file system that fills up: a small tmpfs, which needs root.
# ./test runs the same test with a file-size limit instead, which needs none.
# tools/full_disk_test.sh [BUILD]   (by default build/checked)
set -euo pipefail
build=${1:-$(dirname "$0")/../build/checked}
small=$(mktemp -d)
mount -t tmpfs -o size=4m tmpfs "$small"
trap 'umount "$small"; rmdir "$small"' EXIT
ORVANTA_FILL_DISK=1 TEST_TMPDIR=$small/ "$build/orvanta-tests" --gtest_filter='KeptFiles.AFullDisk*'
