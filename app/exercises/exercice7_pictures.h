// The pictures of exercise 7: the five karyotypes, small and enlarged, and the first
// proposal again in the correction, placed so that its circle lies round X and Y.
#pragma once

#include "controls/picture.h"
#include "figures/karyotype.h"

namespace Exercice7Pictures {

// The five karyotypes: 1 to 3 the proposals, 4 the egg cell, 5 the embryonic cell.
KaryotypeSpec karyotype(int picture);

// Where the correction's picture Image13 draws the first proposal, so that the red circle
// drawn over it lies round X and Y.
QRectF correctionKaryotypeBox(const QRectF &picture);

// The correction's picture Image13: the first proposal in that box.
PictureDrawing correctionKaryotype();

} // namespace Exercice7Pictures
