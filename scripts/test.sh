#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds everything and runs every test: once in Release (whose
# Debian package is then built and checked by lintian), once with AddressSanitizer and UndefinedBehaviorSanitizer;
# the tests of the threaded code once more under ThreadSanitizer; the Qt-free programs and their tests built for
# Windows and run under Wine. Every build treats a warning as an error. A test that runs for more than 5 minutes
# fails, so that a hang stops the run instead of its time limit.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
jobs=$(nproc)

# Every include of src/ against the layer table of the README (### Layers); well under a second.
python3 tools/check_layers.py

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVOR_BUILD_BENCHMARKS=ON -DZELVOR_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure --timeout 300 -j "$jobs"
# The Debian package of that Release build, which lintian must pass without an error.
bash scripts/package.sh build/test

# The checked builds are optimised less (-O1) and carry line tables only (-g1): enough for the sanitizers' reports,
# and they compile in about 60 % of the time of -O2 -g.
checked_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
cmake -S . -B build/sanitize -G Ninja "${checked_flags[@]}" -DZELVOR_SANITIZE=ON -DZELVOR_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure --timeout 300 -j "$jobs"

# The cases that run the code of several threads, once more under ThreadSanitizer, which fails at the first data
# race it sees: the searches' fast paths and their merge in order, the shared counts, the control runner, the
# word-pair experiment's workers, and the statistics window's background workers and ledger thread (the THREADED
# arguments in tests/ choose them; about a minute here). The Qt libraries are not instrumented, so what happens
# inside them is left out (ignore_noninstrumented_modules); our code hands work between threads under locks of its
# own, which ThreadSanitizer sees.
cmake -S . -B build/tsan -G Ninja "${checked_flags[@]}" -DZELVOR_SANITIZE_THREAD=ON -DZELVOR_WERROR=ON
cmake --build build/tsan -j "$jobs" --target threaded_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1" \
    ctest --test-dir build/tsan --output-on-failure --timeout 300 -j "$jobs" -L threads

# The readers of outside files under libFuzzer, briefly, starting from the seed files.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZELVOR_BUILD_FUZZERS=ON -DZELVOR_BUILD_TESTS=OFF -DZELVOR_BUILD_GUI=OFF -DZELVOR_WERROR=ON
for fuzzer in matrices_file gif_decoder ledger pair_list text_file text_import; do
    cmake --build build/fuzz -j "$jobs" --target ${fuzzer}_fuzzer
    work=$(mktemp -d)
    cp fuzz/seeds/"${fuzzer%_file}"/* "$work"/ 2>/dev/null || true
    ./build/fuzz/fuzz/${fuzzer}_fuzzer -max_total_time=30 -print_final_stats=1 "$work" 2>&1 | tail -n 3
    # The first run keeps libFuzzer's short inputs; a brief second one lets them grow to 1 MB, where costs
    # that rise with the input's size show.
    ./build/fuzz/fuzz/${fuzzer}_fuzzer -max_len=1048576 -max_total_time=10 -print_final_stats=1 "$work" 2>&1 |
        tail -n 3
    rm -rf "$work"
done

# The Qt-free programs and their test suites built for Windows (MinGW-w64) and run under Wine, and zelvor-cli.exe
# compared with the Linux zelvor-cli on a table of cases (scripts/windows, README "Windows").
bash scripts/windows/build.sh --cli
bash scripts/windows/test-cli.sh build/test

bash scripts/check-format.sh
