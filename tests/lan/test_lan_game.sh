#!/usr/bin/env bash
# One LAN game end to end: two programs of the game (tests/lan/lan_player.cpp), each with its own window
# on its own X server, in two network namespaces joined by a veth pair that this script makes. The client
# finds the host by broadcast and joins; both play the host's map; forged hostile datagrams at both sides
# change nothing; the client's keys move its player on the host, the host's move its player on the
# client; the host's shots kill the client's player and the frag shows on both sides. Pictures of both
# screens go to build/test-pictures/. No packet leaves the two namespaces and nothing binds outside them.
# Usage: test_lan_game.sh GAME_DIR BUILD_DIR (as root).
set -uo pipefail
GAME_SRC=$1
BUILD=$2
PICTURES="$BUILD/test-pictures"
TMP=$(mktemp -d /tmp/morvalen-lan-XXXXXX)
NS_HOST="morvalen-host-$$"
NS_CLIENT="morvalen-client-$$"
HOST_IP=10.213.7.1
CLIENT_IP=10.213.7.2
PIDS=()

cleanup() {
  for pid in "${PIDS[@]}"; do kill -9 "$pid" 2>/dev/null; done
  ip netns del "$NS_HOST" 2>/dev/null
  ip netns del "$NS_CLIENT" 2>/dev/null
  rm -rf "$TMP"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for role in host client; do
    echo "--- $role status:" >&2
    cat "$TMP/$role.status" >&2 2>/dev/null
    echo "--- $role stderr:" >&2
    tail -n 20 "$TMP/$role.stderr" >&2 2>/dev/null
  done
  exit 1
}

in_host() { ip netns exec "$NS_HOST" "$@"; }
in_client() { ip netns exec "$NS_CLIENT" "$@"; }

# The two namespaces and the link between them; each side's default route leads over the link, so the
# broadcast to 255.255.255.255 reaches the other side and nothing else.
ip netns add "$NS_HOST" && ip netns add "$NS_CLIENT" || fail "no network namespaces"
ip link add lanhost netns "$NS_HOST" type veth peer name lanclient netns "$NS_CLIENT" || fail "no veth pair"
in_host ip link set lo up
in_client ip link set lo up
in_host ip addr add "$HOST_IP/24" dev lanhost
in_client ip addr add "$CLIENT_IP/24" dev lanclient
# Room for the longest hostile datagram in one frame.
in_host ip link set lanhost mtu 9000 up
in_client ip link set lanclient mtu 9000 up
in_host ip route add default dev lanhost
in_client ip route add default dev lanclient

# An X server inside each namespace.
start_xvfb() {  # ROLE NS
  ip netns exec "$2" Xvfb -displayfd 5 -screen 0 640x480x24 -nolisten tcp 5>"$TMP/$1.display" 2>/dev/null &
  PIDS+=($!)
  for _ in $(seq 100); do [ -s "$TMP/$1.display" ] && return 0; sleep 0.1; done
  fail "Xvfb for the $1 did not start"
}
start_xvfb host "$NS_HOST"
start_xvfb client "$NS_CLIENT"

# A copy of the baked tree for each, at 640 x 480 with the music off.
for role in host client; do
  mkdir -p "$TMP/$role"
  cp -r "$GAME_SRC/." "$TMP/$role/"
  rm -f "$TMP/$role/base/career.inf"
  printf '\x00\x00\x00\x00\x20\x00\x00\x00\x18\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' \
    >"$TMP/$role/base/menu.inf"
done

start_player() {  # ROLE NS
  (cd "$TMP/$1" && exec ip netns exec "$2" env DISPLAY=":$(cat "$TMP/$1.display")" ALSOFT_DRIVERS=null \
    SDL_AUDIODRIVER=dummy LAN_PLAYER_ROLE="$1" LAN_PLAYER_STATUS="$TMP/$1.status" \
    "$BUILD/lan_player" >"$TMP/$1.stdout" 2>"$TMP/$1.stderr") &
  PIDS+=($!)
  eval "${1^^}_PID=$!"
}
start_player host "$NS_HOST"
start_player client "$NS_CLIENT"

status() { sed -n "s/^$2=//p" "$TMP/$1.status" 2>/dev/null; }

# wait_for ROLE KEY VALUE SECONDS
wait_for() {
  local i
  for i in $(seq $(($4 * 10))); do
    [ "$(status "$1" "$2")" = "$3" ] && return 0
    kill -0 "$HOST_PID" 2>/dev/null || fail "the host ended"
    kill -0 "$CLIENT_PID" 2>/dev/null || fail "the client ended"
    sleep 0.1
  done
  fail "the $1's $2 never became $3"
}

# Distance on the floor between two "x y z" positions.
moved() { echo "$1 $2" | awk '{ dx = $4 - $1; dz = $6 - $3; printf "%.3f", sqrt(dx * dx + dz * dz) }'; }
at_least() { [ "$(echo "$1 >= $2" | bc)" = 1 ]; }

picture() {  # ROLE NAME
  mkdir -p "$PICTURES"
  ip netns exec "$([ "$1" = host ] && echo "$NS_HOST" || echo "$NS_CLIENT")" \
    env DISPLAY=":$(cat "$TMP/$1.display")" import -window root "$PICTURES/lan_$1_$2.png" 2>/dev/null \
    || fail "no picture of the $1"
}

# The loading phase, the host's screen with its map chosen, the host waiting, the search listing it on
# the join screen, the join, both in the game on the host's map.
wait_for host screen 41 240
wait_for host map 3 60
picture host network_host
wait_for host hostState 200 60
wait_for client screen 42 240
wait_for client found "$(status host hostId)" 120
picture client network_join
wait_for client clientState 400 120
wait_for client hostState 400 60
wait_for host hostState 400 60
[ "$(status client map)" = "$(status host map)" ] || fail "the two play different maps"
[ "$(status client screen)" = 0 ] || fail "the client is not in the game"

# Nothing of the game is bound outside the namespaces.
ss -Huanp 2>/dev/null | grep -q lan_player && fail "a game socket outside the namespaces"
client_port=$(in_client ss -Huan | awk '{ n = split($4, a, ":"); print a[n] }' | head -n 1)
[ -n "$client_port" ] || fail "no client socket"

# Datagrams the kernel of a namespace has handed to a UDP socket there.
udp_delivered() { ip netns exec "$1" awk '/^Udp:/ { if (n++) print $2 }' /proc/net/snmp; }

# Hostile datagrams, forged to come from each side's peer, while both players stand still. They pass
# the check of the sender and reach the game's socket: only the packet readers stand in their way.
sleep 3
delivered_host=$(udp_delivered "$NS_HOST")
delivered_client=$(udp_delivered "$NS_CLIENT")
before_host=$(status host p1)
before_client0=$(status client p0)
before_client1=$(status client p1)
in_host "$BUILD/lan_datagrams" host "$HOST_IP" 2000 "$CLIENT_IP" "$client_port" >"$TMP/hostile_client" &
hostile1=$!
in_client "$BUILD/lan_datagrams" client "$CLIENT_IP" "$client_port" "$HOST_IP" 2000 >"$TMP/hostile_host" &
hostile2=$!
wait $hostile1 || fail "the hostile datagrams to the client did not all go: $(cat "$TMP/hostile_client")"
wait $hostile2 || fail "the hostile datagrams to the host did not all go: $(cat "$TMP/hostile_host")"
sleep 1
sent_host=$(awk '{ print $2 }' "$TMP/hostile_host")
sent_client=$(awk '{ print $2 }' "$TMP/hostile_client")
[ $(($(udp_delivered "$NS_HOST") - delivered_host)) -ge "$sent_host" ] || fail "the hostile datagrams did not reach the host"
[ $(($(udp_delivered "$NS_CLIENT") - delivered_client)) -ge "$sent_client" ] \
  || fail "the hostile datagrams did not reach the client"
for role in host client; do
  [ "$(status $role anomalies)" = 0 ] || fail "the $role took a hostile datagram"
  [ "$(status $role hostState)" = 400 ] || fail "the $role left the game"
  [ "$(status $role frags)" = "0 0" ] || fail "the $role's frags changed"
done
at_least 0.1 "$(moved "$before_host" "$(status host p1)")" || fail "the client's player moved on the host"
at_least 0.1 "$(moved "$before_client0" "$(status client p0)")" || fail "the client's player moved on the client"
at_least 0.1 "$(moved "$before_client1" "$(status client p1)")" || fail "the host's player moved on the client"
picture host standing
picture client standing

# The scripted moves: the client strafes, the host walks ahead, then the host shoots until a frag. A
# loaded machine plays in slow motion, so the waits are long.
touch "$TMP/host.status.go" "$TMP/client.status.go"
wait_for host walked 1 300
wait_for client walked 1 300
sleep 1
picture host moved
picture client moved
at_least "$(moved "$before_host" "$(status host p1)")" 1 || fail "the client's keys did not move its player on the host"
at_least "$(moved "$before_client1" "$(status client p1)")" 1 || fail "the host's player did not move on the client"
at_least "$(moved "$before_client0" "$(status client p0)")" 1 || fail "the client's own player did not move"
wait_for host frags "1 0" 400
wait_for client frags "1 0" 30
sleep 0.5
health=$(status client health0)
[ "$(echo "$health <= 1" | bc)" = 1 ] || fail "the client's player lives on at $health"
picture host frag
picture client frag

# Both end as a desktop's log-out ends them.
for role in host client; do
  pid_var="${role^^}_PID"
  kill -TERM "${!pid_var}"
done
for role in host client; do
  pid_var="${role^^}_PID"
  wait "${!pid_var}"
  code=$?
  [ "$code" = 0 ] || fail "the $role ended with $code"
done
echo "ok"
