#!/usr/bin/env bash
# Tries scripts/check-desktop-translations on the build's translated desktop entry and metainfo,
# then on copies of them with one translation taken out or emptied each: the files as built must
# pass, and every copy must fail, naming what it lacks.
# Usage: check_desktop_translations_test.sh SOURCE_DIR ENTRY METAINFO LANGUAGE...
set -euo pipefail
source_dir=$1
entry=$2
metainfo=$3
shift 3
check=$source_dir/scripts/check-desktop-translations

# file | sed program applied to its copy | what the check's report must say
cases=(
  'entry|/^Comment\[fr\]=/d|has no Comment[fr]'
  'entry|s/^Keywords\[es\]=.*/Keywords[es]=/|has no Keywords[es]'
  'entry|/^GenericName\[de\]=/d|has no GenericName[de]'
  'metainfo|0,/<p xml:lang="es">/{/<p xml:lang="es">/d}|<p> in English but'
  'metainfo|/<summary xml:lang="de">/d|<summary> in English but'
  'metainfo|/<caption xml:lang="fr">/d|<caption> in English but'
  'metainfo|/<translation type="qt">/d|does not name the program'
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
"$check" "$entry" "$metainfo" "$@" >/dev/null || {
  echo "FAIL: the files as built are refused" >&2
  failures=$((failures + 1))
}
for row in "${cases[@]}"; do
  IFS='|' read -r file program expected <<<"$row"
  cp "$entry" "$work/entry.desktop"
  cp "$metainfo" "$work/metainfo.xml"
  [[ $file == entry ]] && target=$work/entry.desktop || target=$work/metainfo.xml
  sed -i "$program" "$target"
  if report=$("$check" "$work/entry.desktop" "$work/metainfo.xml" "$@" 2>&1); then
    echo "FAIL: $file after '$program' passes" >&2
    failures=$((failures + 1))
  elif [[ $report != *"$expected"* ]]; then
    echo "FAIL: $file after '$program' says '$report', not '$expected'" >&2
    failures=$((failures + 1))
  fi
done
[[ $failures -eq 0 ]] && echo "check-desktop-translations refuses each of ${#cases[@]} planted faults"
exit $((failures > 0))
