#!/usr/bin/env bash
# Lays the built crests, portraits of players and staff, trophies and competition logos out on sheets, so that an artist can judge a whole
# family of drawings at a glance. Usage: scripts/contact-sheets.sh [build folder]; the sheets go to <build>/sheets/.
set -euo pipefail

build=${1:-build}
pictures="$build/content/pictures"
out="$build/sheets"
# A portrait sheet shows every n-th of the thousands of players, enough to see their variety.
portraits_shown=120
font=node_modules/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf

for tool in rsvg-convert montage; do
    command -v "$tool" >/dev/null || { echo "contact-sheets: $tool is missing (apt-get install librsvg2-bin imagemagick)" >&2; exit 1; }
done
[[ -d "$pictures" ]] || { echo "contact-sheets: build the content first ($pictures is missing)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# sheet NAME SIZE COLUMNS FILE...: one tile for each drawing, labelled with its name.
sheet() {
    local name=$1 size=$2 columns=$3
    shift 3
    mkdir -p "$work/$name"
    local tiles=()
    for svg in "$@"; do
        local label
        label=$(basename "$svg" .svg)
        local tile="$work/$name/$label.png"
        rsvg-convert -w "$size" -h "$size" --keep-aspect-ratio "$svg" -o "$tile"
        tiles+=(-label "$label" "$tile")
    done
    montage "${tiles[@]}" -tile "${columns}x" -geometry "${size}x${size}+16+6" -font "$font" -pointsize 11 \
        -background '#0F2340' -fill '#F3F7FC' "$out/$name.png"
    echo "$out/$name.png"
}

mapfile -t crests < <(find "$pictures/crests" -name '*.svg' | sort)
sheet crests 96 20 "${crests[@]}"

mapfile -t everyone < <(find "$pictures/portraits" -name '*.svg' | sort)
step=$(( (${#everyone[@]} + portraits_shown - 1) / portraits_shown ))
portraits=()
for (( i = 0; i < ${#everyone[@]}; i += step )); do portraits+=("${everyone[i]}"); done
sheet portraits 112 15 "${portraits[@]}"

mapfile -t staff < <(find "$pictures/Pics" -name '*.svg' | sort)
sheet staff 112 12 "${staff[@]}"

mapfile -t trophies < <(find "$pictures/Data/0_Trophy" -name '*.svg' | sort)
sheet trophies 128 10 "${trophies[@]}"

mapfile -t logos < <(find "$pictures/Data/0_LeagueLogo" -name '*.svg' | sort)
sheet competition-logos 112 12 "${logos[@]}"
