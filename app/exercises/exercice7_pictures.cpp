#include "exercises/exercice7_pictures.h"

using namespace Qt::StringLiterals;

namespace Exercice7Pictures {

KaryotypeSpec karyotype(int picture)
{
    // The proposals are drawn alike, the sex chromosomes on a line of their own at the lower
    // right: the lower left corner stays free for the labels of the correction. The two
    // cells are photographed karyotypes of one make-up, cut out and laid out in two ways.
    const QColor paper(0xee, 0xee, 0xea);
    const auto apart = KaryotypeArrangement::SexApart;
    const auto groups = KaryotypeArrangement::Groups;
    const auto photo = KaryotypeStyle::Photograph;
    const auto letters = SexLabels::EachLetter;
    const double cornerFree = 0.63;
    // clang-format off
    switch (picture) {
    case 1:  return {.makeUp = u"46,YX"_s, .arrangement = apart, .sexLabels = letters, .lowerLeftFree = cornerFree};
    case 2:  return {.makeUp = u"23,X"_s,  .arrangement = apart,                       .lowerLeftFree = cornerFree};
    case 3:  return {.makeUp = u"46,XX"_s, .arrangement = apart,                       .lowerLeftFree = cornerFree};
    case 4:  return {.makeUp = u"46,XY"_s, .style = photo, .background = paper, .sexLabels = letters};
    default: return {.makeUp = u"46,XY"_s, .style = photo, .background = paper, .arrangement = groups};
    }
    // clang-format on
}

QRectF correctionKaryotypeBox(const QRectF &picture)
{
    // A few pixels above the bottom: the circle closes round X and Y with their letters.
    return picture.adjusted(0, 0, 0, -7);
}

PictureDrawing correctionKaryotype()
{
    return [](QPainter &painter, const QRectF &box) {
        drawKaryotype(painter, correctionKaryotypeBox(box), karyotype(1));
    };
}

} // namespace Exercice7Pictures
