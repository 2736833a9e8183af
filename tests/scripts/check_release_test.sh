#!/usr/bin/env bash
# Tries scripts/check-release on copies of the sources, each with one disagreement about the
# release planted: the untouched copy must pass, and every planted copy must fail saying what
# disagrees.
set -euo pipefail
source_dir=$1

# file in the copy | sed script run on it | what the check's report must say
cases=(
  'CMakeLists.txt|s/^project(Korvel VERSION [0-9.]*/project(Korvel VERSION 9.9/|, the project'"'"'s version 9.9'
  'debian/changelog|1s/(\([0-9.]*\))/(\1-1)/|-1, the project'"'"'s version'
  'debian/changelog|0,/^ -- /s/  [A-Z][a-z][a-z], [0-9]* [A-Z][a-z]* [0-9]*/  Sat, 01 Jan 2000/|top entry is of 2000-01-01, the release of'
  'packaging/CMakeLists.txt|s/^set(KORVEL_RELEASE_DATE .*/set(KORVEL_RELEASE_DATE "1999-12-31")/|, the release of 1999-12-31'
  'packaging/korvel.metainfo.xml.in|0,/<release version="[0-9]/s/<release version="[0-9][0-9.]*"/<release version="0.9"/|the metainfo'"'"'s releases ('
  'debian/control|/^ *libpaper-dev,$/d|Build-Depends lack (libpaper-dev) and add ()'
  'debian/control|s/^ *cmake,$/ cmake, libgtest-dev,/|Build-Depends lack () and add (libgtest-dev)'
  'debian/changelog|1s/.*/korvel 1.3 bookworm/|not in Debian'"'"'s changelog format'
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of what the check reads, with the sed script run on the file (none for the untouched).
copy_with() {
  rm -rf "$work/tree" && mkdir -p "$work/tree/scripts" "$work/tree/packaging"
  cp "$source_dir/CMakeLists.txt" "$work/tree/" && cp -r "$source_dir/debian" "$work/tree/"
  cp "$source_dir/packaging/CMakeLists.txt" "$source_dir/packaging/korvel.metainfo.xml.in" "$work/tree/packaging/"
  cp "$source_dir/scripts/check-release" "$source_dir/scripts/deps" "$work/tree/scripts/"
  if [[ -n $1 ]]; then
    sed -i "$2" "$work/tree/$1"
    ! cmp -s "$source_dir/$1" "$work/tree/$1" || { echo "the plant '$2' changes nothing in $1"; return 1; }
  fi
}

run_check() { "$work/tree/scripts/check-release" "$work/tree"; }
source "$(dirname "$0")/planted_faults.sh"
try_planted_faults check-release disagreements
