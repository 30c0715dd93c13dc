#!/usr/bin/env bash
# The loading phase on screen: the splash picture in the first seconds, then from 7 s the loading picture
# with its word at the bottom right, each compared with the baked picture it shows.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0

# The baked pictures as the 640 x 480 screen shows them.
convert "$GAME/base/textures/tex16.bmp" -resize '640x480!' "$E2E_TMP/splash.png"
convert "$GAME/base/textures/tex41.bmp" -resize '640x480!' "$E2E_TMP/loading.png"
# Where the word is printed: from x 510 of 800 along the bottom 40 of 600.
word='232x32+408+448'

# difference FILE REFERENCE [CROP]: the normalised root-mean-square difference (0 = the same picture).
difference() {
  local a=$1 b=$2
  if [ -n "${3:-}" ]; then
    convert "$1" -crop "$3" +repage "$E2E_TMP/a.png" && a="$E2E_TMP/a.png"
    convert "$2" -crop "$3" +repage "$E2E_TMP/b.png" && b="$E2E_TMP/b.png"
  fi
  compare -metric RMSE "$a" "$b" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/'
}
below() { [ "$(echo "$1 < $2" | bc -l)" = 1 ]; }
# bright_share FILE CROP: the share of the crop's pixels brighter than 60 % grey.
bright_share() { convert "$1" -crop "$2" +repage -colorspace Gray -threshold 60% -format '%[fx:mean]' info:; }

# shot_matching REFERENCE SECONDS: takes screenshots until one is close to the reference; its name.
shot_matching() {
  local i shot
  for i in $(seq $(($2 * 4))); do
    shot="$E2E_TMP/shot-$i.png"
    import -window root "$shot" 2>/dev/null
    below "$(difference "$shot" "$1")" 0.08 && { echo "$shot"; return 0; }
    sleep 0.25
  done
  return 1
}

start_game
window_id Morvalen 20 >/dev/null || fail "no Morvalen window"
shot=$(shot_matching "$E2E_TMP/splash.png" 5) || fail "no splash picture on screen"
below "$(difference "$shot" "$E2E_TMP/loading.png")" 0.08 && fail "the loading picture before 7 s"

shot=$(shot_matching "$E2E_TMP/loading.png" 10) || fail "no loading picture on screen"
# The word stands out where the picture is plain; the rest of the screen is the picture.
below "$(bright_share "$E2E_TMP/loading.png" "$word")" 0.005 || fail "the baked picture is not plain there"
below "$(bright_share "$shot" "$word")" 0.01 && fail "no loading text"
below "$(difference "$shot" "$E2E_TMP/loading.png" 400x400+0+0)" 0.05 || fail "the loading picture is off"
stop_game
echo "ok"
