#!/usr/bin/env bash
# Tries scripts/check-desktop-translations on a desktop entry and a metainfo translated into two
# languages, then on copies of them with one translation taken out or emptied each: the whole
# pair must pass, and every copy must fail, naming what it lacks.
# Usage: check_desktop_translations_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
check=$source_dir/scripts/check-desktop-translations
set -- de fr

# file | sed program applied to its copy | what the check's report must say
cases=(
  'entry|/^Comment\[fr\]=/d|has no Comment[fr]'
  'entry|s/^Keywords\[fr\]=.*/Keywords[fr]=/|has no Keywords[fr]'
  'entry|/^GenericName\[de\]=/d|has no GenericName[de]'
  'metainfo|/<p xml:lang="fr">Deux/d|<p> in English but'
  'metainfo|/<summary xml:lang="de">/d|<summary> in English but'
  'metainfo|/<caption xml:lang="fr">/d|<caption> in English but'
  'metainfo|/<translation type="qt">/d|does not name the program'
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
entry=$work/whole.desktop
metainfo=$work/whole.metainfo.xml
cat >"$entry" <<'END'
[Desktop Entry]
Name=Paper
Name[de]=Papier
Name[fr]=Papier
GenericName=Paper Printer
GenericName[de]=Papierdrucker
GenericName[fr]=Imprimante de papier
Comment=Print paper
Comment[de]=Papier drucken
Comment[fr]=Imprimer du papier
Keywords=paper;
Keywords[de]=Papier;
Keywords[es]=papel;
Keywords[fr]=papier;
END
cat >"$metainfo" <<'END'
<component type="desktop-application">
  <name>Paper</name>
  <name xml:lang="de">Papier</name>
  <name xml:lang="fr">Papier</name>
  <summary>Print paper</summary>
  <summary xml:lang="de">Papier drucken</summary>
  <summary xml:lang="fr">Imprimer du papier</summary>
  <description>
    <p>
      One.
    </p>
    <p xml:lang="de">Eins.</p>
    <p xml:lang="es">Uno.</p>
    <p xml:lang="fr">Un.</p>
    <p>Two.</p>
    <p xml:lang="de">Zwei.</p>
    <p xml:lang="fr">Deux.</p>
  </description>
  <screenshots><screenshot><caption>The window</caption>
    <caption xml:lang="de">Das Fenster</caption>
    <caption xml:lang="fr">La fenêtre</caption>
  </screenshot></screenshots>
  <translation type="qt">korvel</translation>
  <releases><release><description><p>Not translated.</p></description></release></releases>
</component>
END
failures=0
"$check" "$entry" "$metainfo" "$@" >/dev/null || {
  echo "FAIL: the whole pair is refused" >&2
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
