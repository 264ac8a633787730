#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for a short, bounded time from its committed seed corpus in fuzz/corpus/. Exits non-zero
# when a target finds a crash; the input that caused it is left in build/fuzz/run/<name>/.
# FUZZ_SECONDS changes the time per target (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds="${FUZZ_SECONDS:-15}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-6}"

status=0
for name in prefs save scene; do
    run="build/fuzz/run/$name"
    mkdir -p "$run/corpus"
    echo "fuzz-$name: ${seconds} s"
    # New inputs go to the run's own folder; the committed seeds are only read.
    if build/fuzz/fuzz/fuzz-"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/json.dict -artifact_prefix="$run/" -print_final_stats=1 \
        "$run/corpus" "fuzz/corpus/$name" >"$run/log.txt" 2>&1; then
        grep -E '^stat::number_of_executed_units' "$run/log.txt" || true
    else
        echo "fuzz-$name failed; its log is $run/log.txt:" >&2
        grep -E 'ERROR|runtime error| in engine::|in LLVMFuzzerTestOneInput|SUMMARY|Test unit written' \
            "$run/log.txt" | head -30 >&2 || tail -30 "$run/log.txt" >&2
        status=1
    fi
done
exit "$status"
