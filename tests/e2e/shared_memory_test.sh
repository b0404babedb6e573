#!/usr/bin/env bash
# With the server's MIT-SHM the saver's pixels lie in one shared-memory
# segment of the whole screen's size, marked for removal from the start so
# that it goes with the process whatever happens; without it (a remote
# display) there is no segment at all. A key ends the saver with status 0
# either way.
# Usage: shared_memory_test.sh <wintrel> shared|plain
set -u
exe=$1
mode=$2
source "$(dirname "$0")/saver_env.sh"
if [ "$mode" = plain ]; then start_saver_env 1024x768 -extension MIT-SHM; else start_saver_env 1024x768; fi

# The process's segments as "bytes status" lines.
segments_of() {  # segments_of <pid>
    local id
    for id in $(ipcs -m -p | awk -v pid="$1" '$3 == pid { print $1 }'); do
        ipcs -m | awk -v id="$id" '$2 == id { print $5, $7 }'
    done
}

"$exe" /s &
pid=$!
[ -n "$(visible_window_of "$pid")" ] || fail "no saver window appeared"
segments=$(segments_of "$pid")
if [ "$mode" = plain ]; then
    [ -z "$segments" ] || fail "a shared segment without MIT-SHM: $segments"
else
    [ "$segments" = "$((1024 * 768 * 4)) dest" ] || fail "not one screen-sized segment marked for removal: $segments"
fi
xdotool key x
ends_within "$pid" 30 || fail "a key did not end the saver"
[ "$(exit_status "$pid")" -eq 0 ] || fail "the saver did not end with status 0"
