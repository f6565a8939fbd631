#!/usr/bin/env bash
# Installs a build, moves the prefix, and sees that the game starts from there and names an asset that is gone.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/said" >&2
    exit 1
}

# Plays for some seconds at most. Ending a game that still runs gives the status 124.
play() {
    status=0
    (cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout "$1" "$prefix/bin/murkon" --data "$scratch/data") \
        2>"$scratch/said" || status=$?
}

cmake --install "$1" --prefix "$scratch/first" >"$scratch/said"
prefix="$scratch/moved here"
mv "$scratch/first" "$prefix"
for file in bin/murkon-ranking share/applications/halt-murkon.desktop share/icons/hicolor/scalable/apps/halt-murkon.svg; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done
grep -qx Exec=murkon "$prefix/share/applications/halt-murkon.desktop" || fail "the desktop entry starts nothing"

play 3
((status == 124)) || fail "the installed game ended by itself, with status $status"

sounds=("$prefix"/share/halt-murkon/sounds/*.ogg)
for harm in 'truncate --size 100' rm; do
    $harm "${sounds[0]}"
    play 60
    if ((status != 1)) || ! grep -qF "${sounds[0]##*/}" "$scratch/said"; then
        fail "after $harm, the sound was not named (status $status)"
    fi
done
echo "The installed game runs."
