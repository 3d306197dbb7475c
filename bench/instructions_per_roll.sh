#!/bin/sh
# Instructions a Hyper-Drive roll costs, counted by callgrind inside the run itself (the game's
# set-up is not counted): one iteration of each benchmark, its instructions divided by its rolls.
#   bench/instructions_per_roll.sh build/bench/rv_bench [benchmark-regex]
# Instructions repeat exactly from run to run on a busy machine, where rates do not.
set -eu
binary=${1:?usage: $0 path/to/rv_bench [benchmark-regex]}
filter=${2:-'^BM_HyperDrive_S[1-3]_[A-Za-z]*$|^BM_S4ScriptManagedLayout$'}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

names=$("$binary" --benchmark_list_tests=true --benchmark_filter="$filter")
for name in $names; do
    rolls=100000
    case $name in BM_S4*) rolls=50000 ;; esac
    # A benchmark with an argument is named with a slash, which a file name cannot hold.
    file=$(printf '%s' "$name" | tr '/' '_')
    valgrind --tool=callgrind --callgrind-out-file="$out/$file.cg" \
        --toggle-collect='rv::CommandHyperDriveActive*' \
        "$binary" --benchmark_filter="^$name\$" --benchmark_min_time=0 >/dev/null 2>"$out/$file.log"
    instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/$file.log")
    printf '%-45s %8d instructions a roll\n' "$name" $((instructions / rolls))
done
