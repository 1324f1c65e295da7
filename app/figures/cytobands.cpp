/*
 * Hands out band tables by chromosome number, clamped to 1 to 24: 0 gives the first, 30 the last.
 */
#include "figures/cytobands.h"

#include <algorithm>
#include <iterator>

#include "figures/cytobands.inc"

bool ChromosomeBands::acrocentric() const
{
    return std::any_of(begin(), end(), [](const CytoBand &b) { return b.kind == BandKind::Stalk; });
}

const ChromosomeBands &chromosomeBands(int id)
{
    return *allChromosomes[std::clamp(id, 1, Chromosome::count) - 1];
}
