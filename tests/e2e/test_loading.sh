#!/usr/bin/env bash
# The loading phase runs its 8 seconds, loads every texture and model of the baked tree without a
# complaint, and the game goes on running frames afterwards.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
start_game
window_id Morvalen 20 >/dev/null || fail "no Morvalen window"
sleep 14
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during or after loading"
expect_busy 2 0.3
stop_game
grep -q "Unable to open" "$E2E_TMP/stdout" && fail "a model did not open: $(cat "$E2E_TMP/stdout")"
echo "ok"
