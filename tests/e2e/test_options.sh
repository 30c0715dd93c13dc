#!/usr/bin/env bash
# Options: the resolution row goes from 640x480 to 800x600, Apply re-creates the window at the new size
# (windowed, as the player chose at the start), the game loads again into the main menu, and the applied
# resolution is in the settings file written at exit.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 1024x768
make_game_copy
write_settings 0 32 24 1 1 0
start_game_windowed
wait_main_menu

menu_click 400 330  # "  Options"
expect_screen options ""
[ "$(face options 160 514)" = plain ] && [ "$(face options 460 514)" = plain ] || fail "no Back and Apply"
menu_click 375 190  # the resolution row: 640x480 -> 800x600
menu_click 500 500  # "   Apply"

for _ in $(seq 100); do
  id=$(window_id Morvalen 5) && [ "$(window_geometry "$id")" = "800x600+0+0" ] && break
  sleep 0.2
done
[ "$(window_geometry "$id")" = "800x600+0+0" ] || fail "window after Apply is $(window_geometry "$id")"
[ "$(window_count Morvalen)" = 1 ] || fail "more than one window after Apply"
MENU_WIDTH=800
wait_main_menu

quit_by_menu
[ "$(settings_hex)" = "01 00 00 00 20 00 00 00 18 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00" ] \
  || fail "settings written: $(settings_hex)"
echo "ok"
