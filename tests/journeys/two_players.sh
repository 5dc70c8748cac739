#!/bin/sh
# Two players on one standalone server meet in a Rookie Cup's standings, and get their prizes by mail once it is over.
# Run from this folder as: two_players.sh SERVER DRIVE
set -eu
server=$1 drive=$2
work=$(mktemp -d)
pid=

stop_server() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=
    fi
}
trap 'stop_server; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

# Starts the server on the shared data folder with its clock stopped at $1. The outer timeout ends it even if this
# script is killed outright.
start_server() {
    stop_server
    date=$1
    timeout 300 "$server" --data-dir "$work/server" --listen 127.0.0.1:0 --date "$date" >"$work/server.log" 2>&1 &
    pid=$!
    url=
    tries=0
    while [ -z "$url" ]; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
            echo "The server did not start:" >&2
            cat "$work/server.log" >&2
            exit 1
        fi
        sleep 0.1
        tries=$((tries + 1))
        url=$(sed -n 's/^listening on //p' "$work/server.log")
    done
}

# Plays the steps $2 as the player whose saved game is $1, on the server's clock.
play() {
    echo "$1: $2"
    timeout 120 "$drive" --api-url "$url" --date "$date" --data-dir "$work/$1" <"$2"
}

mkdir "$work/server" "$work/ana" "$work/ben"

# A Monday at noon: a Rookie Cup has just begun, and it lasts four hours.
start_server 2026-03-09T12:00:00Z
play ana two_players.ana_enters.steps
play ben two_players.ben_enters.steps
play ana two_players.ana_returns.steps

# The cup has ended by the time the server comes back.
start_server 2026-03-09T16:05:00Z
play ana two_players.ana_mail.steps
play ben two_players.ben_mail.steps
