# Sourced. `start_local_server DIR` starts a server on a free loopback port with a fresh token, points the game's
# settings at it, and stops it when the script ends.
start_local_server() {
    local line
    VELQUARIN_API_TOKEN=$(openssl rand -hex 24)
    export VELQUARIN_API_TOKEN

    # setpriv ends the server even if this script is killed outright.
    exec {server_output}< <(exec setpriv --pdeathsig TERM "$root/build/bin/velquarin-server" --data "$1" --port 0)
    server_id=$!
    trap 'kill "$server_id" 2>/dev/null' EXIT

    read -r -u "$server_output" line || { echo "The server did not start." >&2; exit 1; }
    export VELQUARIN_SERVER=Local VELQUARIN_ADDRESS=${line##* }
}
