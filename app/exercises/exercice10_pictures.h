// The pictures of exercise 10, drawn in code: the red blood cells and their molecules A
// and B, the chromosomes 9 with their allele of the blood-group gene, the karyotype with
// pair 9 marked, the micrograph of red cells and the face of the stepping buttons.
#pragma once

#include "controls/picture.h"

#include <QIcon>

namespace Exercice10Pictures {

// Which molecules a red cell carries on its surface.
enum class Molecules { A, AB, B, None };

// A red blood cell seen from the front, its molecules at the rim: blue diamonds for A,
// yellow triangles for B. Designed at 114 × 99 pixels; with both molecules, a molecule A
// lies at the upper left and a molecule B at the lower right, where the pointers of the
// key end.
PictureDrawing redCell(Molecules molecules);

// One chromosome 9 of two chromatids, with the band of the blood-group gene coloured and
// named by its allele: 'A' red, 'B' yellow, 'O' white.
PictureDrawing chromosome9(QChar allele);

// A human karyotype with pair 9 circled in red and a red arrow pointing right.
PictureDrawing karyotypePair9();

// Many red blood cells as a scanning electron microscope shows them, with a yellow arrow
// pointing right.
PictureDrawing redCellsMicrograph();

// The face of the stepping buttons: a small black triangle pointing down.
QIcon downTriangle();

} // namespace Exercice10Pictures
