// The pictures of exercise 3, drawn in code: a garlic root cell under the light microscope
// and the line drawing of the same cell, both 245 × 191 pixels.
#pragma once

#include "controls/picture.h"

namespace Exercice3Pictures {

// The photograph: grey walls round the cell, a large dark nucleus crowded with condensed
// chromosomes. Seen from the right, at the heights of the leader lines, lie the nucleus,
// a chromosome, the cytoplasm and the cell wall.
PictureDrawing lightMicrograph();

// The drawing: an irregular outline round an oval nucleus filled with tangled threads. Seen
// from the left, at the same heights, lie the rim of the nucleus, a thread, the cytoplasm
// and the outline.
PictureDrawing cellDrawing();

} // namespace Exercice3Pictures
