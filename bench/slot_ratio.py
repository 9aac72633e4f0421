#!/usr/bin/env python3
"""What the patch-slot line costs the card engines: runs cards_bench built
with slots and without them, alternately, and prints each benchmark's median
with slots, without, and the median of the rounds' ratios (target: at most
1.10).

  slot_ratio.py WITH_SLOTS_BENCH WITHOUT_SLOTS_BENCH [ROUNDS]
"""
import json
import os
import statistics
import subprocess
import sys

FILTER = '^BM_GinAnalysis/(random|meldrich)$|^BM_Gin13Analysis(/|$)'
LIMIT = 1.10


def run(binary):
    out = subprocess.run([binary, '--benchmark_filter=' + FILTER, '--benchmark_format=json',
                          '--benchmark_min_time=0.5'], check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)['benchmarks']:
        if b.get('run_type') == 'iteration':
            times[b['name']] = b['real_time']
        elif b.get('aggregate_name') == 'median':  # a benchmark that repeats itself
            times[b['run_name']] = b['real_time']
    return times


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    rounds = int(argv[2]) if len(argv) > 2 else 7
    # One core for every run: migrations between cores cost more than the
    # slots do.
    if hasattr(os, 'sched_setaffinity'):
        os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})
    times = {0: {}, 1: {}}
    # Alternating runs, so machine load falls on both builds alike.
    for _ in range(rounds):
        for side in (0, 1):
            for name, t in run(argv[side]).items():
                times[side].setdefault(name, []).append(t)
    worst = 0.0
    # The ratio of each round's pair, then their median: the two runs of a
    # round are seconds apart, so a slow drift of the machine cancels out.
    print('%-32s %12s %12s %7s' % ('benchmark (median of %d)' % rounds, 'slots ns', 'no slots ns', 'ratio'))
    for name in sorted(times[0]):
        pairs = list(zip(times[0][name], times[1].get(name, [])))
        a = statistics.median(times[0][name])
        b = statistics.median(t for _, t in pairs) if pairs else float('nan')
        ratio = statistics.median(x / y for x, y in pairs) if pairs else float('nan')
        worst = max(worst, ratio)
        print('%-32s %12.1f %12.1f %7.3f' % (name, a, b, ratio))
    print('slot_ratio: worst %.3f (mark %.2f): %s' % (worst, LIMIT, 'met' if worst <= LIMIT else 'NOT met'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
