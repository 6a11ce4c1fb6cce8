# Sourced by the scripts that run Windows programs under Wine, after WINEPREFIX is set.
# A Wine server that ends with its last program turns away, for a moment, a program that starts
# just then ("wine client error:0: recvmsg: Connection reset by peer"): a program started as the
# server ends fails without having run, or a path asked of Wine comes back empty. Each script
# therefore keeps one lasting server for its prefix, and waits for its programs itself.

# A lasting server for the prefix, in place of any left running (which may take a moment to go).
wine_server_start() {
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null || true
    local _
    for _ in $(seq 100); do
        wineserver -p </dev/null >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "A Wine server for $WINEPREFIX is still running after 10 s" >&2
    return 1
}

# The programs running in the prefix, Wine's own services aside: one command line each.
wine_programs() {
    local pid args
    for pid in $(pgrep -u "$(id -u)" -f '\.[Ee][Xx][Ee]'); do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || continue
        args=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        case "${args,,}" in
        '' | *'\services.exe'* | *'\winedevice.exe'* | *'\plugplay.exe'* | *'\svchost.exe'* | \
            *'\rpcss.exe'* | *'\explorer.exe'* | *'\conhost.exe'*) ;;
        *) echo "$args" ;;
        esac
    done
}

# wine_programs_wait [SECONDS]: until every program of the prefix has ended, as "wineserver -w"
# would with a server that ends with them; fails naming those still running after SECONDS.
wine_programs_wait() {
    local deadline=$((SECONDS + ${1:-120}))
    while [ -n "$(wine_programs)" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "Still running after ${1:-120} s:" >&2
            wine_programs >&2
            return 1
        fi
        sleep 0.5
    done
}
