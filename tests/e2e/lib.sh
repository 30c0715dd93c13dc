# Helpers for end-to-end tests: a private X server, a scratch copy of the game tree, the real binary.
# Usage: source lib.sh GAME_DIR BUILD_DIR
set -uo pipefail

E2E_GAME_SRC=$1
E2E_BUILD=$2
E2E_TMP=$(mktemp -d /tmp/morvalen-e2e-XXXXXX)
E2E_XVFB_PID=""
GAME_PID=""

e2e_cleanup() {
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
  [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$E2E_TMP/stderr" ] && { echo "--- game stderr:" >&2; tail -n 20 "$E2E_TMP/stderr" >&2; }
  exit 1
}

# start_xvfb WIDTHxHEIGHT: a private server on a free display of its own choosing.
start_xvfb() {
  Xvfb -displayfd 5 -screen 0 "$1x24" -nolisten tcp 5>"$E2E_TMP/display" 2>/dev/null &
  E2E_XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$E2E_TMP/display" ] && break; sleep 0.1; done
  [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$E2E_TMP/display")"
}

# A copy of the baked tree, since the game writes its settings there.
make_game_copy() {
  GAME="$E2E_TMP/game"
  mkdir -p "$GAME"
  cp -r "$E2E_GAME_SRC/." "$GAME/"
  rm -f "$GAME/base/menu.inf" "$GAME/base/career.inf"
}

# write_settings INDEX COLOUR DEPTH SOUND MUSIC SPARE
write_settings() {
  local out="" v
  for v in "$@"; do out+=$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) \
    $(((v >> 16) & 255)) $(((v >> 24) & 255))); done
  printf "$out" >"$GAME/base/menu.inf"
}

settings_hex() { od -An -tx1 -v "$GAME/base/menu.inf" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

start_game() {
  if [ -n "${ALSOFT_CONF:-}" ]; then
    (cd "$GAME" && exec env -u ALSOFT_DRIVERS ./morvalen >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") &
  else
    (cd "$GAME" && exec env ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}" ./morvalen >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") &
  fi
  GAME_PID=$!
}

# capture_audio FILE: the game's output goes to a WAV file through OpenAL Soft's wave writer.
capture_audio() {
  printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$1" >"$E2E_TMP/alsoft.conf"
  export ALSOFT_CONF="$E2E_TMP/alsoft.conf"
}

# rms FILE START SECONDS: RMS amplitude (0..1) of that stretch of a WAV file.
rms() { sox "$1" -n trim "$2" "$3" stat 2>&1 | awk '/RMS +amplitude/{print $3}'; }

# wait_game_exit SECONDS: sets GAME_STATUS; fails when the game is still running.
wait_game_exit() {
  local i
  for i in $(seq $(($1 * 10))); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not exit within $1 s"
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=""
}

# window_id NAME SECONDS: the top-level window of that name, waiting for it to appear.
window_id() {
  local i id
  for i in $(seq $(($2 * 10))); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}' | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

window_count() { xwininfo -root -tree 2>/dev/null | grep -cF "\"$1\""; }

# window_size ID: WIDTHxHEIGHT+X+Y of the window.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}'
}

# Seconds of CPU the game has used.
game_cpu_seconds() {
  local ticks=$(awk '{print $14 + $15}' "/proc/$GAME_PID/stat")
  echo "scale=2; $ticks / $(getconf CLK_TCK)" | bc
}

# expect_busy SECONDS MIN_CPU: over that wall time the game keeps running frames (it never sleeps).
expect_busy() {
  local before after
  before=$(game_cpu_seconds)
  sleep "$1"
  after=$(game_cpu_seconds)
  [ "$(echo "$after - $before >= $2" | bc)" = 1 ] || fail "no frames running ($before s -> $after s CPU in $1 s)"
}

# stop_game: SIGTERM, as a desktop's log-out sends it; the game must end normally.
stop_game() {
  kill -TERM "$GAME_PID"
  wait_game_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "exit code $GAME_STATUS"
}
