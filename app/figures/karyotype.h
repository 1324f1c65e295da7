// Human karyotypes drawn in code: the chromosomes of a make-up such as "46,XY" or
// "47,XX,+21" in the classic arrangement (four rows by size, pairs numbered underneath,
// the sex chromosomes at the lower right), with their true relative lengths, centromeres,
// satellites and banding, as a black-and-white drawing or a banded photograph.
#pragma once

#include "controls/picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <array>

class QPainter;

enum class KaryotypeStyle {
    Drawing,    // ink outlines, dark bands filled, light bands left white
    Photograph, // grey banded chromatids with soft edges, as under the microscope
};

enum class KaryotypeArrangement {
    Rows,     // 1-3, 4-5 | 6-12 | 13-15, 16-18 | 19-20, 21-22, sex chromosomes
    Groups,   // the same rows with X after 12 and Y after 22
    SexApart, // the Rows arrangement with the sex chromosomes on a line of their own, below
              // the empty end of the fourth row
};

enum class SexLabels {
    Auto,       // "XX" under a pair of X, a letter under each chromosome otherwise
    EachLetter, // "X" and "Y" under their own chromosome
    Together,   // "XY", "XX" under the group
};

struct KaryotypeSpec
{
    QString makeUp = QStringLiteral("46,XY"); // count, sex chromosomes in drawing order, +n/-n
    KaryotypeStyle style = KaryotypeStyle::Drawing;
    QColor tint = {};       // invalid: black ink, grey photograph
    QColor background = {}; // invalid: transparent
    KaryotypeArrangement arrangement = KaryotypeArrangement::Rows;
    SexLabels sexLabels = SexLabels::Auto;
    bool numbers = true;     // numbers and letters under the chromosomes
    bool scaleBar = false;   // a 10 µm bar at the lower left
    qreal lowerLeftFree = 0; // share of the width left empty before the last row (at most 0.9)
    QString sameScaleAs;     // a make-up drawn beside it in a box of the same size:
                             // both take the scale that fits the two

    QString cacheKey() const;
};

// A make-up read from its formula: "46,XY", "46,XX", "47,XX,+21", "23,X", "45,X".
// The sex chromosomes are drawn in the order written ("46,YX" puts Y before X); a count
// under 30 is a single set. An unreadable formula gives no chromosome at all.
struct MakeUp
{
    std::array<int, 22> autosomes = {}; // copies of chromosomes 1 to 22
    QString sex;                        // "XY", "XX", "X", ...
    int count() const;
    static MakeUp parse(const QString &formula);
};

struct PlacedChromosome
{
    int id = 0;    // 1 to 22, Chromosome::X, Chromosome::Y
    QRectF bounds; // from the end of the short arm down
    qreal centromereY = 0;
};

struct PlacedText
{
    int id = 0; // the chromosome it names; -1: the sex group
    QString text;
    QRectF box;
};

struct KaryotypeLayout
{
    qreal pixelsPerMicron = 0;
    QFont font;
    QVector<PlacedChromosome> chromosomes; // row by row, left to right
    QVector<PlacedText> labels;            // numbers and letters
    QVector<QLineF> underlines;            // the line under each group
    QLineF scaleBar;                       // null without a scale bar
    PlacedText scaleText;
};

// Where everything of a karyotype lies in a box.
KaryotypeLayout layoutKaryotype(const KaryotypeSpec &wanted, const QRectF &box);
// The chromosomes of one number with their label: what a circle around a pair encloses.
QRectF chromosomeGroupBounds(const KaryotypeLayout &layout, int id);

// Draws a karyotype into a box from a cached image of the painter's device size.
void drawKaryotype(QPainter &painter, const QRectF &box, const KaryotypeSpec &wanted);
// Draws it as vectors, for a printer or a large image.
void paintKaryotype(QPainter &painter, const QRectF &box, const KaryotypeSpec &wanted);
// The karyotype as an image, rendered once per make-up, style and size.
QImage karyotypeImage(const KaryotypeSpec &wanted, const QSize &size);
// A karyotype for a Picture drawn in code.
PictureDrawing karyotypeDrawing(const KaryotypeSpec &wanted);

// One chromosome of two chromatids filling its bounds (width: both chromatids).
void paintChromosome(QPainter &painter, int id, const QRectF &bounds, qreal centromereY, KaryotypeStyle style,
                     const QColor &tint = {});

// Drawn sizes, in micrometres, of a condensed metaphase chromosome.
namespace ChromosomeSize {
constexpr double megabasesPerMicron = 28.0; // chromosome 1, 249 Mb, is about 8.9 µm
constexpr double width = 1.2;               // two chromatids side by side
constexpr double acrocentricShortArm = 0.6; // satellite, stalk and short arm, at least
double shortArm(int id);                    // as drawn
double longArm(int id);
} // namespace ChromosomeSize
