#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client or the tests.
#   ./setup.sh run [client options...]   build (release preset) and start cardroom
#   ./setup.sh play [client options...]  the client in the window against the loopback service
#                                        and its scripted 13-card round (release preset)
#   ./setup.sh test                      build and run every test: the unit and process tests under
#                                        ASan, UBSan and LeakSanitizer, the threaded ones under TSan,
#                                        then the fuzz targets
#   ./setup.sh bench                     build the release presets and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ lld pkg-config ccache clang libclang-rt-14-dev python3 python3-clang-14
  libgtest-dev libgmock-dev libbenchmark-dev
  protobuf-compiler libprotobuf-dev libboost-dev
  libcurl4-openssl-dev libssl-dev libsqlite3-dev
  liblua5.4-dev nlohmann-json3-dev libzip-dev libpugixml-dev libpcre2-dev
  libglm-dev libfmt-dev libpng-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei
  libopengl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  xvfb xauth x11-apps imagemagick
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 4)
# A sanitized test program takes gigabytes to link: at most one link per 3 GiB of memory at once.
links=$(( $(awk '/MemTotal/ {print int($2 / 3145728)}' /proc/meminfo 2>/dev/null || echo 1) ))
[ "$links" -ge 1 ] || links=1

build() {
  local preset=$1; shift
  cmake --preset "$preset" -DPOKE_LINK_JOBS="$links" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" "$@"
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
  run)
    install_missing
    build release --target cardroom
    exec build/release/app/cardroom "$@"
    ;;
  play)
    install_missing
    build release --target cardroom loopback_service loopback_keys
    keys=build/release/tests/support/loopback/keys
    run=build/release/play
    # PLAY_SCRIPT picks the service's script (unless set, the 13-card round with the friends, chat, mail,
    # profile and settings screens answered as in the social road); "play redblack" the red/black table's.
    script="${PLAY_SCRIPT:-}"
    if [ "${1:-}" = redblack ]; then
      script=tests/app/road_redblack.json
      shift
    fi
    # A fresh data folder each time: the login cache would name the last service's ports.
    rm -rf "$run"
    mkdir -p "$run"
    if [ -z "$script" ]; then
      script="$run/script.json"
      python3 -c 'import json, sys
s = json.load(open(sys.argv[1]))
s["social"] = json.load(open(sys.argv[2]))["social"]
json.dump(s, open(sys.argv[3], "w"))' tests/app/road_round.json tests/app/road_social.json "$script"
    fi
    build/release/tests/support/loopback/loopback_service --key "$keys/login_private.pem" \
      --script "$script" --ports-file "$run/ports.txt" --record "$run/record.txt" &
    service=$!
    trap 'kill "$service" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do [ -s "$run/ports.txt" ] && break; sleep 0.1; done
    [ -s "$run/ports.txt" ] || { echo "the loopback service did not start" >&2; exit 1; }
    login=$(tr ' ' '\n' < "$run/ports.txt" | sed -n 's/^login=//p')
    echo "loopback service: $(cat "$run/ports.txt") (what reached it: $run/record.txt)"
    XDG_DATA_HOME="$PWD/$run/data" build/release/app/cardroom --set net.environment=4 --set net.loginHost.4=127.0.0.1 \
      --set "net.loginPort=$login" --set "login.deviceVerifyKey=$(cat "$keys/login_public.xml")" "$@"
    ;;
  test)
    install_missing
    # One debug tree, warnings as errors, under ASan, UBSan and LeakSanitizer: every unit and process
    # test runs there, and a memory error, undefined behaviour or a leak at exit fails its test.
    start=$SECONDS
    build asan
    # intercept_tls_get_addr=0: GCC 12's runtime takes a dynamic TLS block that malloc placed 16 bytes past
    # a page start for a pre-2.19 glibc header and reads its bounds from the bytes before it; the leak
    # check's tracer then scans a made-up range and dies (signal 11) at exit. The blocks stay reachable
    # through the threads' static TLS, which the check still scans.
    ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0" \
      UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
      LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0" \
      ctest --test-dir build/asan -j "$jobs" --output-on-failure
    echo "setup.sh test: the sanitized pass took $((SECONDS - start)) s"
    # The threaded parts again under ThreadSanitizer.
    build tsan --target poke_tsan_tests
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
      ctest --test-dir build/tsan -L tsan -j "$jobs" --output-on-failure
    # Everything that parses outside input, fuzzed for a bounded time.
    build fuzz --target poke_fuzz_targets
    if ctest --test-dir build/fuzz -N -L fuzz | grep -q 'Total Tests: [1-9]'; then
      ctest --test-dir build/fuzz -L fuzz -j "$jobs" --output-on-failure
    fi
    ;;
  bench)
    install_missing
    build release
    for b in build/release/bench/*/*_bench; do [ -x "$b" ] && "$b" "$@"; done
    # Start-up to the login screen as a process, against the loopback service.
    bench/road_bench build/release
    # The process roads' pace, one road at a time.
    bench/road_bench build/release --roads
    # What the patch-slot line costs: the card engines with and without it.
    build release-noslots --target cards_bench
    python3 bench/slot_ratio.py build/release/bench/cards_bench/cards_bench \
      build/release-noslots/bench/cards_bench/cards_bench
    ;;
  *)
    echo "usage: $0 run [client options...] | play [client options...] | test | bench" >&2
    exit 2
    ;;
esac
