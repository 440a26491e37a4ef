#!/usr/bin/env bash
# Runs a command with PONDWICK_DATA_DIR set to a fresh, empty temporary folder and removes the
# folder afterwards, so a test never reads or writes a player's progress.
#   fresh_data_dir.sh COMMAND [ARGUMENT...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/pondwick-data-XXXXXX") || exit 1
trap 'rm -rf "$dir"' EXIT
export PONDWICK_DATA_DIR="$dir"
"$@"
