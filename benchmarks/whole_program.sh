#!/usr/bin/env bash
# Times a whole piped dialogue of N dates against `cat` of the same output, and reports the
# peak resident memory of the program.
#
#   benchmarks/whole_program.sh [N] [RUNS] [PROGRAM]
#
# The input is reproducible: the merge stage gets N/2 + N/2 ascending dates, the sorting stage
# N dates from a fixed pseudo-random sequence. Runs of the program and of `cat` alternate; the
# script prints the median of the time ratios, their spread, and the peak memory.
set -euo pipefail

n=${1:-100000}
runs=${2:-7}
program=${3:-build/default/app/dates}
# Regular files in the temporary directory, where a user's output would go. (Not /dev/shm: its
# page allocation slows `cat` more than the program, which would flatter the ratio.)
work=$(mktemp -d -p "${TMPDIR:-/tmp}")
trap 'rm -rf "$work"' EXIT

awk -v n="$n" 'BEGIN {
    half = int(n / 2)
    printf "%d\n%d\n", half, n - half
    for (i = 0; i < half; i++) ascending(2 * i)
    for (i = 0; i < n - half; i++) ascending(2 * i + 1)
    printf "%d\n", n
    x = 20261222
    for (i = 0; i < n; i++) {
        # Park-Miller: every product stays exact in a double.
        x = (x * 16807) % 2147483647; m = x % 12 + 1
        x = (x * 16807) % 2147483647; d = x % 28 + 1
        x = (x * 16807) % 2147483647; y = x % 4000 - 1999
        if (y == 0) y = 1
        printf "%d %d %d\n", m, d, y
    }
    print "q"
}
function ascending(k) { printf "%d %d %d\n", int(k / 28) % 12 + 1, k % 28 + 1, 1000 + int(k / 336) }
' > "$work/input"

# One run outside the timing warms the caches and measures the peak memory (GNU time, in KB).
/usr/bin/time -f %M -o "$work/rss" "$program" < "$work/input" > "$work/output"
peak=$(cat "$work/rss")

now() { date +%s%N; }
ratios=()
programTimes=()
catTimes=()
for ((run = 0; run < runs; run++)); do
    start=$(now)
    "$program" < "$work/input" > "$work/output"
    middle=$(now)
    cat "$work/output" > "$work/copy"
    end=$(now)
    programTimes+=($(((middle - start) / 1000000)))
    catTimes+=($(((end - middle) / 1000000)))
    ratios+=("$(awk -v p=$((middle - start)) -v c=$((end - middle)) 'BEGIN { printf "%.2f", p / c }')")
done

sorted=$(printf '%s\n' "${ratios[@]}" | sort -n)
median=$(sed -n "$(((runs + 1) / 2))p" <<< "$sorted")
echo "dates $n: $(wc -c < "$work/output") bytes of output"
echo "time as a ratio to cat: median $median, spread $(head -1 <<< "$sorted") to $(tail -1 <<< "$sorted") over $runs runs"
echo "milliseconds, program: ${programTimes[*]}; cat: ${catTimes[*]}"
echo "peak resident memory: $(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }') MB (MiB)"
