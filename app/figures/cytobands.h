// The human chromosomes as the karyotype drawings take them: true lengths, centromeres
// and G-banding of the GRCh37/hg19 band table, merged to whole-band level.
#pragma once

#include <cstddef>
#include <cstdint>

enum class BandKind : std::uint8_t {
    Plain,           // a light or dark band
    Centromere,      // the primary constriction
    Stalk,           // the thin stalk under the satellite of an acrocentric
    Heterochromatin, // variable heterochromatin (1q12, 9q12, Yq12, acrocentric short arms)
};

struct CytoBand
{
    std::int32_t start; // base pairs from the end of the short arm
    std::int32_t end;
    const char *name; // "1p36"
    BandKind kind;
    float darkness; // 0 light (gneg) to 1 black (gpos100)
};

struct ChromosomeBands
{
    const char *name;    // "1" to "22", "X", "Y"
    std::int32_t length; // base pairs
    std::int32_t centromere;
    const CytoBand *bands;
    std::size_t bandCount;

    const CytoBand *begin() const { return bands; }
    const CytoBand *end() const { return bands + bandCount; }
    // Short arm over whole length: about 0.5 metacentric, under 0.25 acrocentric.
    double centromereIndex() const { return double(centromere) / double(length); }
    // Carries a satellite on a stalk (13, 14, 15, 21, 22).
    bool acrocentric() const;
};

// Chromosomes are numbered 1 to 22, then X and Y.
namespace Chromosome {
constexpr int X = 23;
constexpr int Y = 24;
constexpr int count = 24;
} // namespace Chromosome

// The bands of chromosome 1 to 24 (X, Y).
const ChromosomeBands &chromosomeBands(int id);
