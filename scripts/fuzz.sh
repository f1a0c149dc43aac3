#!/usr/bin/env bash
# fuzz.sh SECONDS [TARGET...]: runs the fuzz targets side by side. A finding is left in build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/../build/fuzz"
seconds=$1
shift
read -r -a targets <<<"${*:-$(./fuzzer | xargs)}"

mkdir -p runs
declare -A jobs
for target in "${targets[@]}"; do
  ./fuzzer "$target" "runs/$target" -max_total_time="$seconds" -timeout=20 -max_len=16384 \
    -artifact_prefix="runs/$target-" >"runs/$target.log" 2>&1 &
  jobs[$target]=$!
done

status=0
for target in "${targets[@]}"; do
  if wait "${jobs[$target]}"; then
    echo "$target: $(grep '^Done' "runs/$target.log")"
  else
    echo "$target: FAILED, see build/fuzz/runs/$target.log"
    status=1
  fi
done
exit $status
