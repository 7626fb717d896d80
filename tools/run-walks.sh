#!/usr/bin/env bash
# Runs one play script, or a restart set (NAME.1.walk, NAME.2.walk, ...), on
# one fresh data directory with the command line every walk uses.
set -u
escape=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Screenshots keep their rasterised sprites here, not in the user's cache.
export XDG_CACHE_HOME="$data/cache"
for walk in "$@"; do
  if ! "$escape" --headless --data-dir "$data" --script "$walk"; then
    echo "FAILED: $walk" >&2
    exit 1
  fi
done
