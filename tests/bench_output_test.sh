#!/usr/bin/env bash
# vorlane-bench's output is what any Google Benchmark program gives: with
# --benchmark_format=json the standard output is JSON alone, and the ratios
# to RawFill and the targets go to the error stream; with --benchmark_out the
# file holds the JSON and the console shows the figures, then the summary.
# Every figure is the median of the same number of repetitions. The user's
# settings are left alone.
# Usage: bench_output_test.sh VORLANE_BENCH
set -euo pipefail

bench=${1:?usage: bench_output_test.sh VORLANE_BENCH}
# shellcheck source=SCRIPTDIR/support/test_script.sh
source "$(dirname "$0")/support/test_script.sh"
begin_test bench_output_test
quick=(--benchmark_min_time=0.001 '--benchmark_filter=^(RawFill|FillWith|DrawScene/1/0|BarStep)')

"$bench" "${quick[@]}" --benchmark_format=json >"$work/stdout.json" 2>"$work/stderr.txt"
jq -e '[.benchmarks[].name] | any(startswith("RawFill")) and any(startswith("DrawScene/1/0"))' \
  "$work/stdout.json" >/dev/null || fail "the standard output is not the figures as JSON"
# RawFill and the pictures are measured alike: each the median of as many
# repetitions as the others, never a single run.
jq -e '[.benchmarks[] | select(.run_name | test("^(RawFill|DrawScene/1/0)"))] as $runs
  | ($runs | all(.run_type == "aggregate"))
  and ([$runs[] | select(.aggregate_name == "median") | .run_name | sub("/repeats:[0-9]+$"; "")]
       | index("RawFill") != null and index("DrawScene/1/0") != null)
  and ([$runs[].repetitions] | unique | length == 1 and .[0] > 1)' \
  "$work/stdout.json" >/dev/null || fail "RawFill and the pictures are not medians of equal repetitions"
grep -q 'CPU time as a multiple of RawFill' "$work/stderr.txt" || fail "no ratios on the error stream"
# The raw fill's rate is the surface's bytes over its time: the label's
# pixels, four bytes each, against the median's CPU time (in microseconds).
jq -e '[.benchmarks[] | select(.run_name == "RawFill/repeats:5" and .aggregate_name == "median")][0]
  | (.label | split(" x ") | map(tonumber) | .[0] * .[1] * 4) as $bytes
  | (.bytes_per_second * .cpu_time / 1e6 / $bytes) as $share
  | $share > 0.9 and $share < 1.1' "$work/stdout.json" >/dev/null ||
  fail "RawFill's rate is not the surface's bytes over its time"
grep -Eq 'multiple of RawFill \([0-9.]+ us, [0-9]+ GB/s\)' "$work/stderr.txt" ||
  fail "the summary does not give RawFill's rate"
grep -q 'Targets (CPU time):' "$work/stderr.txt" || fail "no targets on the error stream"

"$bench" "${quick[@]}" --benchmark_out="$work/file.json" --benchmark_out_format=json \
  --benchmark_color=false >"$work/console.txt" 2>/dev/null
jq -e '.benchmarks | length > 0' "$work/file.json" >/dev/null || fail "--benchmark_out wrote no JSON"
last_figure=$(grep -n '^BarStep' "$work/console.txt" | tail -1 | cut -d: -f1)
ratios=$(grep -n 'CPU time as a multiple of RawFill' "$work/console.txt" | cut -d: -f1)
[ -n "$last_figure" ] && [ -n "$ratios" ] && [ "$ratios" -gt "$last_figure" ] ||
  fail "the console does not show the figures and then the summary"
if grep -q $'\e\\[' "$work/console.txt"; then fail "colour codes despite --benchmark_color=false"; fi

# The user's remembered zoom is neither read nor overwritten: the stored-size
# figures are at the stored size, and the zoom-2 bar step runs on a window
# zoomed twice (the benchmark skips it with an error otherwise).
mkdir -p "$work/config/vorlane"
printf '[picture]\nfit=false\nzoom=3\n' >"$work/config/vorlane/vorlane.conf"
cp "$work/config/vorlane/vorlane.conf" "$work/remembered.conf"
XDG_CONFIG_HOME="$work/config" "$bench" --benchmark_min_time=0.001 \
  '--benchmark_filter=^(RawFill|Zoom2/BarStep)' --benchmark_format=json >"$work/zoomed.json" \
  2>/dev/null
jq -e '[.benchmarks[] | select(.run_name == "RawFill/repeats:5")][0].label == "681 x 509"' \
  "$work/zoomed.json" >/dev/null || fail "the stored-size figures took the user's remembered zoom"
jq -e '[.benchmarks[] | select(.run_name | startswith("Zoom2/BarStep"))]
  | length > 0 and all(.error_occurred != true)' "$work/zoomed.json" >/dev/null ||
  fail "the zoom-2 bar step did not run on a window zoomed twice"
cmp -s "$work/remembered.conf" "$work/config/vorlane/vorlane.conf" ||
  fail "the benchmarks changed the user's settings"
echo "bench_output_test: JSON on standard output or in a file, the summary after the figures," \
  "the user's settings untouched"
