#!/usr/bin/env bash
# From the start to the main menu: after the loading phase the menu shows its four buttons; the pointer
# on one lights it, and moving off puts it out again.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
start_game_to_menu

mouse_to "$(menu_x 400)" "$(menu_y 280)"  # "Quick fight"
screenshot hovered
[ "$(column_face hovered 1)" = hovered ] || fail "the pointed-at button is not lit"
[ "$(buttons hovered)" = 023 ] || fail "other buttons changed: '$(buttons hovered)'"

mouse_to 20 20
expect_screen left 0123
stop_game
echo "ok"
