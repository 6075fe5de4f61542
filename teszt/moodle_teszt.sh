#!/usr/bin/env bash
# The Moodle export against the RELAX NG schema of the subset it writes, with
# xmllint: a generated set (Hungarian, meaningful names, also with --essze), a set made by hand
# whose names carry XML, HTML and cloze syntax (English), a file broken on
# purpose, which the schema must refuse, and a set whose key is the empty
# name alone, which the export refuses.
#   teszt/moodle_teszt.sh VESZTESEGMENTES SEMA.rng
set -euo pipefail
program=$1 sema=$2
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT

"$program" --general "$munka/sor" --darab 12 --mag 5 --nevek szavak
"$program" --moodle "$munka/sor.xml" "$munka/sor"
xmllint --noout --relaxng "$sema" "$munka/sor.xml"
# With the essays: each variant's two questions in a category of its own.
"$program" --moodle "$munka/esszek.xml" "$munka/sor" --essze
xmllint --noout --relaxng "$sema" "$munka/esszek.xml"

mkdir "$munka/kezi"
printf 'x}y,p#q,<&>\np#q,a~b,s/t,]]>\n\nx}y->p#q\np#q-><&>,a~b\ns/t->]]>\n' > "$munka/kezi/001.txt"
hash=$(sha256sum "$munka/kezi/001.txt" | cut -d' ' -f1)
printf '{"formatum":1,"valtozatok":[{"fajl":"001.txt","mag":1,"sha256":"%s"}]}\n' "$hash" > "$munka/kezi/index.json"
"$program" --moodle "$munka/kezi.xml" "$munka/kezi" --nyelv en
xmllint --noout --relaxng "$sema" "$munka/kezi.xml"
grep -Fq 'x&\#125;y' "$munka/kezi.xml"

# A key that is the empty name alone: refused, the variant named, no file.
mkdir "$munka/ures"
printf ',B\nB,C\n\n->B\nB->C\n' > "$munka/ures/001.txt"
hash=$(sha256sum "$munka/ures/001.txt" | cut -d' ' -f1)
printf '{"formatum":1,"valtozatok":[{"fajl":"001.txt","mag":1,"sha256":"%s"}]}\n' "$hash" > "$munka/ures/index.json"
allapot=0
uzenet=$("$program" --moodle "$munka/ures.xml" "$munka/ures" --nyelv en 2>&1) || allapot=$?
vart="vesztesegmentes: $munka/ures/001.txt: a candidate key of task 001.txt is the empty name alone; Moodle drops an option with empty text, so the key question could not be answered"
if [ "$allapot" -ne 1 ] || [ "$uzenet" != "$vart" ] || [ -e "$munka/ures.xml" ]; then
  echo "moodle_teszt: the empty key was not refused as it should be (status $allapot): $uzenet" >&2
  exit 1
fi

sed 's|<hidden>0</hidden>|<hidden>2</hidden>|' "$munka/sor.xml" > "$munka/rossz.xml"
if xmllint --noout --relaxng "$sema" "$munka/rossz.xml" 2>/dev/null; then
  echo "moodle_teszt: the schema took a file it must refuse" >&2
  exit 1
fi
echo "moodle_teszt: ok"
