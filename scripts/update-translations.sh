#!/usr/bin/env bash
# Refreshes the translation sources from the code with lupdate: texts new in the code
# are added unfinished, texts gone from the code are dropped, translations are kept.
# A second run changes nothing. Translate what it marks unfinished, then rebuild.
#
#   scripts/update-translations.sh                      all translations/Language_*.ts
#   scripts/update-translations.sh translations/X.ts    only these (created when missing)
#
# LUPDATE names another lupdate than the one on the PATH.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-lupdate}

files=()
for f in "$@"; do
  # Resolved before the change of folder, so relative arguments keep working.
  case $f in
    /*) files+=("$f") ;;
    *) files+=("$PWD/$f") ;;
  esac
done

cd "$root"
if [[ ${#files[@]} -eq 0 ]]; then
  shopt -s nullglob
  files=(translations/Language_*.ts)
  shopt -u nullglob
  if [[ ${#files[@]} -eq 0 ]]; then
    echo "No translations/Language_*.ts to refresh." >&2
    exit 0
  fi
fi

dirs=()
for d in platform common capture annotate library app; do
  [[ -d $d ]] && dirs+=("$d")
done
# -I . lets lupdate follow the includes written from the repository root.
"$lupdate" -silent -no-obsolete -locations none -I . "${dirs[@]}" -ts "${files[@]}"
