#!/usr/bin/env bash
# Starts `cardroom --local` on a copy of the built-in content whose boot script
# never ends, with a call budget far too long to end it, sends SIGTERM once the
# script runs, and checks that the client then ends on its own with status 0,
# having logged the boot failure and that it was asked to stop.
#   check_stop_in_script.sh CARDROOM SOURCE_DIR WORK_DIR
set -euo pipefail
CARDROOM=$1 SOURCE=$2 WORK=$3
rm -rf "$WORK"
mkdir -p "$WORK"
cp -r "$SOURCE/assets" "$WORK/assets"
printf "print('boot script looping')\nwhile true do end\n" >"$WORK/assets/client_res/lua_txt/luamain.txt"

XDG_DATA_HOME=$WORK/data env -u DISPLAY -u WAYLAND_DISPLAY "$CARDROOM" --local \
  --set "content.builtinRoot=$WORK/assets" --set lua.callBudgetMs=600000 >"$WORK/run.log" 2>&1 &
pid=$!
# Whatever happens below, no client is left behind.
trap 'kill -KILL $pid 2>/dev/null || true' EXIT

fail() {
  echo "$1"
  cat "$WORK/run.log"
  exit 1
}

for _ in $(seq 600); do
  grep -q "boot script looping" "$WORK/run.log" && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
grep -q "boot script looping" "$WORK/run.log" || fail "the boot script did not start:"
kill -0 $pid 2>/dev/null || fail "the client ended before it was asked to stop:"

kill -TERM $pid
# A guard against a hang, not a measurement: the client needs one check.
for _ in $(seq 300); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the client did not end after SIGTERM:"
set +e
wait $pid
rc=$?
set -e
[ "$rc" -eq 0 ] || fail "the client ended with status $rc, not 0:"

grep -q "lua do string wrong!.*Lua call stopped: the client was asked to stop" "$WORK/run.log" ||
  fail "no boot failure naming the stop request:"
grep -q "cardroom: asked to stop by signal 15, stopping" "$WORK/run.log" || fail "no line saying it was asked to stop:"
grep -rqs "cardroom stop: asked to stop by signal 15" "$WORK/data/cardroom/Log/" ||
  fail "the log file does not say it was asked to stop:"
echo "stopped cleanly after SIGTERM inside the boot script"
