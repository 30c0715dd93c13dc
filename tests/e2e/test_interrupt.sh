#!/usr/bin/env bash
# Ctrl+C in the terminal (SIGINT) closes the game like its close box.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
start_game
window_id Morvalen 20 >/dev/null || fail "no Morvalen window"
sleep 1
kill -INT "$GAME_PID"
wait_game_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit code $GAME_STATUS"
[ -f "$GAME/base/menu.inf" ] || fail "settings not written"
echo "ok"
