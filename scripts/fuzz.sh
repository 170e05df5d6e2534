#!/usr/bin/env bash
# usage: scripts/fuzz.sh [SECONDS [TARGET...]]
# Runs libFuzzer on the readers of outside input, side by side. Logs and findings are left in build-fuzz/.
source "$(dirname "$0")/setup.sh"

seconds=${1:-180}
targets=("${@:2}")
((${#targets[@]})) || targets=(envelope records save competition markup)

cmake -S "$root" --preset fuzz
ninja -C "$root/build-fuzz" content velquarin-fuzz
cd "$root/build-fuzz"

for target in "${targets[@]}"; do
    VELQUARIN_FUZZ_TARGET=$target bin/velquarin-fuzz -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$target-" "corpus/$target/" 2>"$target.log" &
done

status=0
for target in "${targets[@]}"; do
    wait -n || status=1
done
tail -n 2 "${targets[@]/%/.log}"
exit $status
