# memory.awk: the soak's memory figures, from the "soak: seed …" lines of the pupil's long
# walks (awk -f tools/soak/memory.awk LOG). Each time the program starts again no window is
# open, so what the process holds then is alike from run to run; per seed it prints, run by
# run, the resident memory and the part of it the heap holds in use, then the run from which
# the held memory levels off: where it comes within 2 % of the highest it reaches over the
# whole walk, never to rise further, and what each cache holds then and at the end. Every cache
# has a bound, which it reaches within the first runs; a leak sets a new high at every run, to
# the end. It fails when a seed's held memory stands higher or lower over the second half of
# its runs than over the first by more than 2 %, each half taken at its median: the level it
# stands at. Not at its highest: what a run leaves between two runs varies (the images made
# ahead for the windows of the run just ended and not taken, up to some 10 MiB at the largest
# screen), and the highest of five hundred readings is where that happens to peak. A leak
# moves the median by half of what it gains over the walk: 2 % of some 110 MiB is about 4.5
# KiB a run over a walk of 1,000 runs. That takes walks of a hundred runs at least: a shorter
# walk is shown, not judged.
#
# The resident memory is shown, not judged: besides what is held, it counts what malloc
# keeps after it has been freed (the heap's free space, "kept" below) for later allocations.
# After the first large image is freed, glibc serves allocations of up to its size from the
# heap rather than from pages of their own, and gives them back to the system only from the
# heap's top: the resident memory then swings by some 20 MiB from run to run, whatever is
# held. The held memory does not depend on that.
function mib(kib) { return kib / 1024 }
# The median of the held memory of seed s over its runs from to to (in order, insertion sort).
function median(s, from, to,    k, j, m, v, sorted) {
  m = 0
  for (k = from; k <= to; k++) {
    v = heap[s, k]
    for (j = m; j > 0 && sorted[j] > v; j--)
      sorted[j + 1] = sorted[j]
    sorted[j + 1] = v
    m++
  }
  return m == 0 ? 0 : m % 2 ? sorted[(m + 1) / 2] : (sorted[m / 2] + sorted[m / 2 + 1]) / 2
}

/^soak: seed [0-9]+ restart/ {
  seed = $3
  i = ++n[seed]
  rss[seed, i] = $9
  heap[seed, i] = $15
  kept[seed, i] = $17
}
/^soak: seed [0-9]+ caches/ {
  seed = $3
  line = ""
  for (f = 8; f <= NF; f++)
    line = line " " $f
  caches[seed, n[seed]] = line
}
/^soak: seed [0-9]+ event/ { if ($11 > peak) peak = $11 }
/^soak: seed [0-9]+ played/ { played += $5; runs += $8; seeds++ }

END {
  failed = 0
  for (s in n) {
    line = sprintf("soak: seed %s, memory between runs, MiB (resident/held/kept), run 1 to %d:", s, n[s])
    highest = 0
    for (i = 1; i <= n[s]; i++) {
      # A walk of a thousand runs: every tenth.
      if (n[s] <= 100 || i % 10 == 1 || i == n[s])
        line = line sprintf(" %.0f/%.0f/%.0f", mib(rss[s, i]), mib(heap[s, i]), mib(kept[s, i]))
      if (heap[s, i] > highest)
        highest = heap[s, i]
    }
    print line
    # The first run from which the highest so far stays within 2 % of the highest of all.
    level = 0; top = 0
    for (i = 1; i <= n[s] && !level; i++) {
      if (heap[s, i] > top)
        top = heap[s, i]
      if (top >= highest * 0.98)
        level = i
    }
    low = highest; rlow = 1e12; rhigh = 0; khigh = 0
    for (i = level; i <= n[s]; i++) {
      if (heap[s, i] < low) low = heap[s, i]
      if (rss[s, i] < rlow) rlow = rss[s, i]
      if (rss[s, i] > rhigh) rhigh = rss[s, i]
      if (kept[s, i] > khigh) khigh = kept[s, i]
    }
    half = int(n[s] / 2)
    first = median(s, 1, half)
    second = median(s, half + 1, n[s])
    firstHigh = secondHigh = 0
    for (i = 1; i <= n[s]; i++) {
      if (i <= half && heap[s, i] > firstHigh) firstHigh = heap[s, i]
      if (i > half && heap[s, i] > secondHigh) secondHigh = heap[s, i]
    }
    rise = first > 0 ? (second - first) * 100 / first : 0
    highRise = firstHigh > 0 ? (secondHigh - firstHigh) * 100 / firstHigh : 0
    judged = n[s] >= 100
    off = rise > 2 || rise < -2
    if (judged && off)
      failed = 1
    verdict = !judged ? "too few runs to judge" : off ? "MORE than 2 %" : "within 2 %"
    printf "soak: seed %s: the held memory levels off from run %d of %d: %.1f–%.1f MiB from there; halves, median %.1f then %.1f MiB: %+.1f %%, %s (at their highest %.1f then %.1f MiB: %+.1f %%); resident %.1f–%.1f MiB, of which malloc keeps up to %.1f MiB freed\n",
           s, level, n[s], mib(low), mib(highest), mib(first), mib(second), rise, verdict, mib(firstHigh), mib(secondHigh), highRise, mib(rlow), mib(rhigh), mib(khigh)
    if ((s, level) in caches)
      printf "soak: seed %s: the caches, KiB, at run %d:%s; at run %d:%s\n", s, level, caches[s, level], n[s], caches[s, n[s]]
  }
  printf "soak: %d events over %d seeds (%d runs of the program); peak resident memory %.1f MiB\n",
         played, seeds, runs, mib(peak)
  exit failed || seeds == 0 ? 1 : 0
}
