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

# write_ints FILE VALUE...: little-endian 32-bit integers, as the game's data files hold them.
write_ints() {
  local file=$1 out="" v
  shift
  for v in "$@"; do out+=$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) \
    $(((v >> 16) & 255)) $(((v >> 24) & 255))); done
  printf "$out" >"$file"
}

# file_hex FILE: its bytes as two-digit hex numbers.
file_hex() { od -An -tx1 -v "$1" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# write_settings INDEX COLOUR DEPTH SOUND MUSIC SPARE
write_settings() { write_ints "$GAME/base/menu.inf" "$@"; }
settings_hex() { file_hex "$GAME/base/menu.inf"; }

start_game() {
  GAME_STARTED=$(date +%s.%N)
  if [ -n "${ALSOFT_CONF:-}" ]; then
    (cd "$GAME" && exec env -u ALSOFT_DRIVERS ./morvalen >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") &
  else
    (cd "$GAME" && exec env ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}" ./morvalen >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") &
  fi
  GAME_PID=$!
}

# start_game_windowed: the game started on the prepared copy with settings of 640x480; the display
# refuses the full-screen mode, and Yes to the question gives a window of that size at (0, 0), whose id
# goes to GAME_WINDOW.
start_game_windowed() {
  local box
  start_game
  box=$(window_id "Ostra GL" 20) || fail "no full-screen question"
  xdotool key --window "$box" Return
  GAME_WINDOW=$(window_id Morvalen 20) || fail "no Morvalen window after Yes"
  [ "$(window_geometry "$GAME_WINDOW")" = "640x480+0+0" ] || fail "window is $(window_geometry "$GAME_WINDOW")"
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

# --- The mouse and the screen, as a player uses and sees them ---

# The menu space is 800 x 600; a full-screen window of MENU_WIDTH pixels (at the desktop origin) shows it.
MENU_WIDTH=640

# mouse_to X Y: the pointer to desktop pixel (X, Y) in plain absolute moves, as a tablet, a touch screen
# or a remote desktop sends them: a few places along the way as a hand goes, then one pixel short of the
# target and, once a frame has read that place, onto it, so that the hover follows the pointer there.
mouse_to() {
  local from_x from_y step
  eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
  from_x=$X from_y=$Y
  for step in 1 2 3; do
    xdotool mousemove "$((from_x + ($1 - 1 - from_x) * step / 4))" "$((from_y + ($2 - from_y) * step / 4))"
    sleep 0.03
  done
  xdotool mousemove "$(($1 - 1))" "$2"
  sleep 0.15
  xdotool mousemove "$1" "$2"
  sleep 0.15
}

# menu_x VX, menu_y VY: the desktop pixel of a point of the menu space (y from the top).
menu_x() { echo $(($1 * MENU_WIDTH / 800)); }
menu_y() { echo $(($1 * MENU_WIDTH / 800)); }

# menu_click VX VY: a left click at that point of the menu space.
menu_click() {
  mouse_to "$(menu_x "$1")" "$(menu_y "$2")"
  xdotool click 1
  sleep 0.2
}

# screenshot NAME: the whole X screen as $E2E_TMP/NAME.png, with a copy in build/test-pictures for people.
screenshot() {
  import -window root "$E2E_TMP/$1.png" || fail "no screenshot"
  mkdir -p "$E2E_BUILD/test-pictures"
  cp "$E2E_TMP/$1.png" "$E2E_BUILD/test-pictures/e2e_$(basename "$0" .sh)_$1.png"
}

# rgb_format X Y: the ImageMagick format of one pixel's "R G B".
rgb_format() { echo "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]"; }

# face NAME VX VY: "plain", "hovered" or "none" for the button face at that point of the menu space,
# judged at three points of it: there, 20 units right and 10 up. The baked plain face is blue-grey,
# (38, 44, 54) growing to (49, 58, 70) near its top; the hovered face is red.
face() {
  local x y dx dy
  x=$(menu_x "$2") y=$(menu_y "$3") dx=$(menu_x 20) dy=$(menu_y 10)
  convert "$E2E_TMP/$1.png" -format "$(rgb_format "$x" "$y") $(rgb_format $((x + dx)) "$y") $(rgb_format "$x" $((y - dy)))" info: |
    awk 'function near(r, g, b, R, G, B) { return (r-R)^2 < 37 && (g-G)^2 < 37 && (b-B)^2 < 37 }
      { if (near($1,$2,$3, 38,44,54) && near($4,$5,$6, 38,44,54) && near($7,$8,$9, 49,58,70)) print "plain";
        else if ($1 >= $3 + 40 && $4 >= $6 + 40 && $7 >= $9 + 40) print "hovered";
        else print "none" }'
}
# The face of the button at column place K (0..4, from the top), left of its label.
column_face() { face "$1" 310 $((234 + 53 * $2)); }

# buttons NAME: the column places that show a plain button, e.g. "0123" for the main menu.
buttons() {
  local k out=""
  for k in 0 1 2 3 4; do [ "$(column_face "$1" "$k")" = plain ] && out+=$k; done
  echo "$out"
}

# is_game_screen NAME: the head-up display's red kill counter along the top right, where no menu picture has
# red, over a drawn level: the lower half above 0.1. Brightness alone does not tell a level from a menu: the
# darkest start, asphalt under a night sky, shows 0.13 to 0.16 there, the options screen 0.11.
is_game_screen() {
  local lower
  lower=$(convert "$E2E_TMP/$1.png" -crop "${MENU_WIDTH}x$((MENU_WIDTH * 3 / 8))+0+$((MENU_WIDTH * 3 / 8))" \
    -colorspace gray -format '%[fx:mean]' info:)
  [ "$(echo "$(red_share "$1" 550 0 250 25) > 0.05 && $lower > 0.1" | bc -l)" = 1 ]
}

# wait_for_buttons NAME PLACES SECONDS: screenshots NAME until the column shows exactly those buttons
# (empty for none).
wait_for_buttons() {
  local i
  for i in $(seq $(($3 * 2))); do
    screenshot "$1"
    [ "$(buttons "$1")" = "$2" ] && return 0
    sleep 0.5
  done
  fail "$1: buttons '$(buttons "$1")', expected '$2'"
}

# expect_screen NAME PLACES: the same once the screen has faded in (a second of frame time); a loaded
# machine gets ten seconds more.
expect_screen() {
  sleep 1.1
  wait_for_buttons "$1" "$2" 10
}

# red_share NAME VX VY VW VH: the share of red pixels in that box of the menu space (origin top-left).
red_share() {
  convert "$E2E_TMP/$1.png" -crop "$(menu_x "$4")x$(menu_y "$5")+$(menu_x "$2")+$(menu_y "$3")" \
    -fx '(r>0.55&&g<0.3&&b<0.3)?1:0' -format '%[fx:mean]' info:
}

# expect_hud NAME: the head-up display over the game: the red kill counter along the top right and the red
# fill of the health gauge at the bottom left (no menu picture has either).
expect_hud() {
  local counter gauge
  counter=$(red_share "$1" 550 0 250 25)
  gauge=$(red_share "$1" 145 418 15 162)
  [ "$(echo "$counter > 0.05 && $gauge > 0.25" | bc -l)" = 1 ] ||
    fail "$1: no head-up display (red share: kill counter $counter, health gauge $gauge)"
}

expect_game_screen() {
  local i
  sleep 1
  for i in $(seq 20); do
    screenshot "$1"
    is_game_screen "$1" && [ -z "$(buttons "$1")" ] && return 0
    sleep 0.5
  done
  fail "$1: not the game screen"
}

# write_career DIFFICULTY MISSION SPARE, career_hex: the campaign file.
write_career() { write_ints "$GAME/base/career.inf" "$@"; }
career_hex() { file_hex "$GAME/base/career.inf"; }

# press_key KEY: held long enough for a frame to see it.
press_key() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}

# wait_main_menu: the pointer parked off the buttons, then the main menu's four buttons.
wait_main_menu() {
  mouse_to 20 20
  wait_for_buttons main_menu 0123 60
}

# start_game_to_menu: the game started on the prepared copy, through its loading phase to the main menu.
start_game_to_menu() {
  start_game
  window_id Morvalen 20 >/dev/null || fail "no Morvalen window"
  wait_main_menu
}

# quit_by_menu: from the main menu, Quit and Yes; the game must end with status 0.
quit_by_menu() {
  menu_click 400 385  # "    Quit"
  expect_screen question 34
  menu_click 400 438  # "    Yes"
  wait_game_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "exit code $GAME_STATUS"
}

# Seconds since the game started, for finding moments in the captured audio.
mark() { echo "$(date +%s.%N) - $GAME_STARTED" | bc; }
