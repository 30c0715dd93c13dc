#!/usr/bin/env bash
# Default settings on a display that offers 800x600: one full-screen window, frames without sleeping,
# SIGTERM ends the loop, the settings are written and the exit code is 0.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 800x600
make_game_copy
start_game
id=$(window_id Morvalen 20) || fail "no Morvalen window"
[ "$(window_geometry "$id")" = "800x600+0+0" ] || fail "window is $(window_geometry "$id")"
[ "$(window_count Morvalen)" = 1 ] || fail "more than one window"
grep -q "Ostra GL" "$E2E_TMP/stderr" && fail "the full-screen question was asked for an offered mode"

expect_busy 3 0.5
stop_game
[ "$(settings_hex)" = "01 00 00 00 20 00 00 00 18 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00" ] \
  || fail "settings written: $(settings_hex)"
echo "ok"
