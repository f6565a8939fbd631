#!/usr/bin/env bash
# Peak resident memory of the game and of two other games of its kind, at the title and in play, under one X server
# with software GL: the median of three runs of each, in MiB. Run inside xvfb-run.
set -euo pipefail
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bench=$1

# Prints the peak in KiB of a command that runs for SECONDS after the KEYS, one a second, are typed into its window.
peak() {
    local seconds=$1 keys=$2 log window key
    shift 2
    log=$(mktemp)
    HOME=$(mktemp -d) /usr/bin/time -f '%M' -o "$log" "$@" >/dev/null 2>&1 &
    local timer=$!
    sleep 3
    window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -1 || true)
    [[ -z $window ]] || xdotool windowfocus "$window" 2>/dev/null || true
    for key in $keys; do
        xdotool key "$key"
        sleep 1
    done
    sleep "$seconds"
    pkill -TERM -P "$timer" || true
    wait "$timer" || true
    tail -1 "$log"
}

game() {
    /usr/bin/time -f '%M' "$bench" "$1" "$(date +%s%N)" 2>&1 >/dev/null | tail -1
}

median() {
    printf '%s\n' "$@" | sort -n | sed -n 2p
}

measure() {
    local point=$1 ours=() first=() second=() run
    for run in 1 2 3; do
        ours+=("$(game "$point")")
        if [[ $point == title ]]; then
            first+=("$(peak 2 "" /usr/games/chromium-bsu)")
            second+=("$(peak 22 "" /usr/games/starfighter)")
        else
            first+=("$(peak 6 Return /usr/games/chromium-bsu)")
            second+=("$(peak 6 "Return Return Return Return" /usr/games/starfighter)")
        fi
    done
    local a b c
    a=$(median "${ours[@]}") b=$(median "${first[@]}") c=$(median "${second[@]}")
    printf '%-68s %10s %-8s %s\n' "peak memory $([[ $point == title ]] && echo at the title || echo in play); beside two other games: $((b / 1024)) and $((c / 1024)) MiB" \
        "$((a / 1024))" MiB "at most $2 x $(((b > c ? b : c) / 1024))"
}

measure title 1.5
measure play 2
