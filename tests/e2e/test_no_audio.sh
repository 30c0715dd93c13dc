#!/usr/bin/env bash
# With no audio output device the game says so and ends with exit code 255 before any window exists.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 800x600
make_game_copy
ALSOFT_DRIVERS=no-such-backend start_game
wait_game_exit 20
[ "$GAME_STATUS" = 255 ] || fail "exit code $GAME_STATUS"
grep -q "no audio output device" "$E2E_TMP/stderr" || fail "no message on stderr"
[ "$(window_count Morvalen)" = 0 ] || fail "a window was made"
[ -f "$GAME/base/menu.inf" ] && fail "settings were written"
echo "ok"
