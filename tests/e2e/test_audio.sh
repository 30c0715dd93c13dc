#!/usr/bin/env bash
# What the player hears: nothing while the splash and loading pictures show, then the menu music
# fading in once the menu shows (silent for 3.75 s after loading, full 2.5 s later).
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
capture_audio "$E2E_TMP/out.wav"
start_game_to_menu
menu_at=$(mark)
# The wave writer keeps real time: the fade is heard from the moment the menu came, however long the
# loading phase took on a busy machine.
sleep 7.5
stop_game
[ -s "$E2E_TMP/out.wav" ] || fail "no audio captured"

loading=$(rms "$E2E_TMP/out.wav" 0 7)
music=$(rms "$E2E_TMP/out.wav" "$(echo "$menu_at + 5.5" | bc -l)" 1.5)
echo "RMS while loading: $loading, after the fade: $music (menu at ${menu_at} s)"
[ "$(echo "$loading < 0.001" | bc -l)" = 1 ] || fail "sound during the loading phase ($loading)"
[ "$(echo "$music > 0.02" | bc -l)" = 1 ] || fail "no music after the fade ($music)"
echo "ok"
