#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build (BUILD_DIR/fuzz/fuzz_*) for a bounded time, seeded from the shipped content.
#   fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET [WORKERS] [TARGETS]
# Each target keeps its corpus in BUILD_DIR/corpus/NAME between runs; a crash stops the run with
# the input saved as BUILD_DIR/crashes/NAME/crash-*, to be copied into fuzz/regressions/NAME/.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:?seconds per target}
workers=${3:-1}
only=${4:-}  # optional: a space-separated list of target names
root=$(cd "$(dirname "$0")/.." && pwd)
export TROMBLE_CONTENT_DIR="$root/content"
# A refused huge allocation returns null, as malloc does outside the sanitizer: the Ogg decoder
# (stb_vorbis) asks for sizes read from the file and checks for null.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1:${ASAN_OPTIONS:-}"

seed_folder() {
  local name=$1 seeds="$build/seeds/$1"
  rm -rf "$seeds" && mkdir -p "$seeds"
  case $name in
    script_parser) cp "$root"/content/demos/*.txt "$seeds"/ ;;
    scene_loader | json_fast_reader) find "$root/content/scenes" "$root/content/templates" -name '*.json' -exec cp --backup=numbered {} "$seeds"/ \; ;;
    animation_clip) find "$root/content/clips" -name '*.json' -exec cp --backup=numbered {} "$seeds"/ \; ;;
    sprite_sheet) grep -rl '"sprites"' "$root/content" --include='*.json' | xargs -r cp --backup=numbered -t "$seeds" ;;
    *) ;;
  esac
  python3 "$root/fuzz/make_seeds.py" "$name" "$seeds"
  if [ -d "$root/fuzz/regressions/$name" ]; then cp "$root/fuzz/regressions/$name"/* "$seeds"/ 2>/dev/null || true; fi
}

# Runs one target; its verdict goes to BUILD_DIR/verdict-NAME (0 when it found nothing).
fuzz_one() {
  local program=$1 name=$2
  seed_folder "$name"
  rm -rf "$build/crashes/$name"
  mkdir -p "$build/corpus/$name" "$build/crashes/$name"
  local log="$build/fuzz-$name.log" rc runs
  echo "== $name: ${seconds}s, $workers worker(s)"
  set +e
  if [ "$workers" -gt 1 ]; then
    "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
      -jobs="$workers" -workers="$workers" -print_final_stats=1 -artifact_prefix="$build/crashes/$name/" \
      "$build/corpus/$name" "$build/seeds/$name" > "$log" 2>&1
  else
    "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" "$build/seeds/$name" > "$log" 2>&1
  fi
  rc=$?
  set -e
  # With workers the statistics are in fuzz-N.log files of the target's own folder.
  runs=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" fuzz-[0-9]*.log 2>/dev/null | awk '{s+=$2} END {print s+0}' || true)
  if [ "$rc" -ne 0 ] || ls "$build/crashes/$name"/* >/dev/null 2>&1; then
    echo "== $name FAILED (exit $rc): see $log and $build/crashes/$name/"
    tail -n 30 "$log"
    echo 1 > "$build/verdict-$name"
  else
    echo "== $name ok: $runs executions"
    echo 0 > "$build/verdict-$name"
  fi
}

# Targets run side by side, PARALLEL at a time (default: one per core).
parallel=${PARALLEL:-$(nproc)}
names=()
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  name=${program##*/fuzz_}
  if [ -n "$only" ] && [[ " $only " != *" $name "* ]]; then continue; fi
  names+=("$name")
  mkdir -p "$build/run-$name"
  (cd "$build/run-$name" && fuzz_one "$program" "$name") &
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait
status=0
for name in "${names[@]}"; do
  [ "$(cat "$build/verdict-$name" 2>/dev/null)" = 0 ] || status=1
done
exit $status
