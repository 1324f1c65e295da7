// The pictures of exercise 4, drawn in code: one human chromosome of two chromatids, under
// the scanning electron microscope and as a schematic, both 116 × 214 pixels.
#pragma once

#include "controls/picture.h"

namespace Exercice4Pictures {

// The micrograph: grey, knobbly chromatin on a dark ground, the two chromatids side by side
// and narrowed at the centromere. From the right, at the heights of the leader lines, lie
// a chromatid and the narrowing.
PictureDrawing electronMicrograph();

// The schematic: two grey rods with dark outlines, joined at the centromere. From the left,
// at the same heights, lie a chromatid and the narrowing.
PictureDrawing chromosomeSchematic();

} // namespace Exercice4Pictures
