#!/usr/bin/env bash
# Installs what the build needs, builds the game, its data, the tests and the
# benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test in a virtual display.  The game itself is not started.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_TESTS=ON >/dev/null
cmake --build build-test -j "$(nproc)"
export SDL_AUDIODRIVER=dummy
# The GL driver keeps dynamic thread-local storage that the leak checker's
# thread scan misreads at exit (it dies with "Tracer caught signal 11");
# not following __tls_get_addr keeps that scan to static TLS and the stacks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# A virtual display of our own.  The server picks a free display number itself
# and tells us once it is ready, so test runs started side by side never share
# (and never lose) a display.  -noreset keeps the server up between test
# processes: a server that resets when its last client leaves refuses the
# next one for a moment.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
read -r display_number <"$fifo" || { echo "test.sh: the virtual display (Xvfb) did not start"; exit 1; }
rm -f "$fifo"
export DISPLAY=":$display_number"

# With no arguments, the whole suite in a few processes (the tests labelled
# "suite": the test program's shards and the benchmarks' short run); with
# arguments, whatever they select, such as -R Name for the matching tests,
# each alone in a process of its own.
if [ $# -eq 0 ]; then
  set -- -L '^suite$'
fi
cd build-test
ctest --output-on-failure -j "$(nproc)" "$@"
