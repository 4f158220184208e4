#!/usr/bin/env bash
# Brings the translation sources under resources/translations up to date with
# the program's texts (Qt's lupdate): new texts are added unfinished, texts
# gone from the code are dropped. Translators edit the .ts files (Qt
# Linguist); the build compiles them and the program lists a language once
# its file holds translations (English, the language of the code, is always
# listed). The English file holds the singular and plural of every text
# counted with %n (the code's text is the plural): fill a new one's two
# forms there. A new language is a new file:
#     scripts/update-translations.sh [LANG...]      e.g. fr nl
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/resources/translations"
langs=("$@")
if [ ${#langs[@]} -eq 0 ]; then
  mapfile -t langs < <(cd "$dir" && ls brisalto_*.ts | sed 's/^brisalto_//; s/\.ts$//')
fi
for lang in "${langs[@]}"; do
  lupdate -silent -recursive "$root/src" -extensions cpp,h,ui -source-language en \
    -target-language "$lang" -locations none -no-obsolete -ts "$dir/brisalto_$lang.ts"
done
