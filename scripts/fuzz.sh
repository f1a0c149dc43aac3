#!/usr/bin/env bash
# fuzz.sh SECONDS [TARGET...] [OPTION...]: runs the fuzz targets side by side, all of them when none is named.
# An argument that begins with "-" is one of libFuzzer's options and goes to every target, as in
# `fuzz.sh 30 ppp -runs=2000` or `fuzz.sh 60 forms -jobs=2 -workers=2`. A target's corpus is build/fuzz/runs/TARGET,
# its log runs/TARGET.log, and a finding is left beside them. The logs of -jobs go to runs/TARGET.jobs.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/../build/fuzz/"
seconds=$1
shift
targets=()
options=()
for argument in "$@"; do
  if [[ $argument != -* ]]; then
    targets+=("$argument")
    continue
  fi
  # A file that an option names, such as -dict=FILE, is where the caller is.
  value=${argument#*=}
  [[ $argument == *=* && $value != /* && -e $caller/$value ]] && argument="${argument%%=*}=$caller/$value"
  options+=("$argument")
done
((${#targets[@]})) || read -r -a targets <<<"$(./fuzzer | xargs)"

mkdir -p runs
declare -A jobs
for target in "${targets[@]}"; do
  # Each job of -jobs writes fuzz-N.log where it runs, so every target runs in a folder of its own.
  mkdir -p "runs/$target.jobs"
  rm -f "runs/$target.jobs"/fuzz-*.log
  (cd "runs/$target.jobs" && exec ../../fuzzer "$target" "../$target" -max_total_time="$seconds" -timeout=20 \
    -max_len=16384 -artifact_prefix="../$target-" "${options[@]}") >"runs/$target.log" 2>&1 &
  jobs[$target]=$!
done

status=0
for target in "${targets[@]}"; do
  if wait "${jobs[$target]}"; then
    logs=("runs/$target.jobs"/fuzz-*.log)
    [[ -f ${logs[0]} ]] || logs=("runs/$target.log")
    done_lines=$(cat "${logs[@]}" | grep '^Done' | paste -sd ';' || true)
    echo "$target: ${done_lines:-finished, see build/fuzz/runs/$target.log}"
  else
    echo "$target: FAILED, see build/fuzz/runs/$target.log"
    status=1
  fi
done
exit $status
