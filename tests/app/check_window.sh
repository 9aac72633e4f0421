#!/usr/bin/env bash
# Starts `cardroom` in a window on a virtual X display with the start-up update
# pointed at a port where no server listens, waits for its network-error
# prompt, grabs the screen, and compares the grab with `cardroom --screenshot`
# of the same run: at most 1% of the pixels may differ by more than 16 levels
# in a channel, over the whole screen and inside the prompt's rectangle.
#   check_window.sh CARDROOM WORK_DIR
set -euo pipefail
export CARDROOM=$1 WORK=$2
# Both runs pick their renderer themselves (GL where a context can be had,
# the display's in the window, EGL's off-screen for the screenshot). Should
# either fall back to software, SDL's own software renderer is the one that
# matches the screenshot's.
export SDL_RENDER_DRIVER=software
RUN_ARGS="--set updateLaunch=1 --set content.host=127.0.0.1:9"
PROMPT_LINE="prompt shown: network error"
PROMPT_RECT=660x400+310+160
rm -rf "$WORK"
mkdir -p "$WORK"

# The window run; the prompt is grabbed a moment after it appeared, once its
# own animation has ended.
export RUN_ARGS PROMPT_LINE
# The display's GL driver is loaded and unloaded by the window's GL context and
# leaks on its own at exit, past where any stack can be read; the leak check of
# the client's own code is the screenshot run's below.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" XDG_DATA_HOME=$WORK/data-window xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -u
  $CARDROOM $RUN_ARGS >"$WORK/window.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    grep -q "$PROMPT_LINE" "$WORK/window.log" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q "$PROMPT_LINE" "$WORK/window.log"; then
    kill -TERM $pid 2>/dev/null; wait $pid
    echo "no \"$PROMPT_LINE\" within 60 s:"; cat "$WORK/window.log"; exit 1
  fi
  sleep 2
  xwd -root -silent -display "$DISPLAY" >"$WORK/window.xwd"
  kill -TERM $pid; wait $pid
'
convert "xwd:$WORK/window.xwd" "$WORK/window.png"

# The same start, headless, as a screenshot.
# shellcheck disable=SC2086
XDG_DATA_HOME=$WORK/data-shot env -u DISPLAY -u WAYLAND_DISPLAY "$CARDROOM" --screenshot "$WORK/shot.png" $RUN_ARGS \
  >"$WORK/shot.log" 2>&1 || { echo "cardroom --screenshot failed:"; cat "$WORK/shot.log"; exit 1; }

# Share of pixels whose largest channel difference is above 16 of 255 (CROP: a region of both).
differing() {
  local crop=()
  [ $# -gt 2 ] && crop=(-crop "$3" +repage)
  convert "$1" "$2" -alpha off "${crop[@]}" -compose difference -composite -separate \
    -evaluate-sequence max -threshold 6.47% -format "%[fx:mean]" info:
}
for f in window shot; do
  size=$(identify -format "%wx%h" "$WORK/$f.png")
  [ "$size" = 1280x720 ] || { echo "$f.png is $size, not 1280x720"; exit 1; }
done
whole=$(differing "$WORK/window.png" "$WORK/shot.png")
prompt=$(differing "$WORK/window.png" "$WORK/shot.png" "$PROMPT_RECT")
echo "differing pixels: $whole of the screen, $prompt of the prompt"
awk -v w="$whole" -v p="$prompt" 'BEGIN { exit !(w <= 0.01 && p <= 0.01) }' ||
  { echo "the window does not show what the screenshot shows (see $WORK)"; exit 1; }
