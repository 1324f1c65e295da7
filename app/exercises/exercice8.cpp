#include "exercises/exercice8.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"

#include <QByteArray>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xd6, 0x10, 0x10);

FrameDesign design()
{
    FrameDesign d;
    d.number = 8;
    d.heading = u"Division cellulaire et transmission des chromosomes"_s;
    d.titleBox = {2160, 600, 11055, 510};
    d.band = "Shape26";
    d.rule = "Line7";
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape28";
    d.questionFrameBox = {240, 6240, 2415, 1695};
    d.questionBox = {360, 6360, 2175, 1575};
    d.question = u"Sélectionne les chromosomes que possède chaque cellule-fille à l'issue de la division cellulaire."_s;
    d.contentFrame = "Shape24";
    d.contentBox = {3120, 1680, 11895, 9255};
    d.correctionKeepsCross = true;
    return d;
}

// The ten chromosomes a daughter cell may receive: colour, what a screen reader calls it,
// length of the sample bar beside its box, its bar in each daughter cell and the names of
// its two sample bars; then where the chromosome's number stands beside its bar in each
// daughter cell (the middle of the number), clear of the other bars when all ten are there.
struct GridChromosome
{
    QColor colour;
    const char *spoken;
    int sampleLength;
    Twips inCell1, inCell2;
    const char *sample1, *sample2;
    QPoint number1, number2;
};

// clang-format off
const std::array<GridChromosome, 10> chromosomes = {{
    {0xe0e0e0, "gris clair, long",    855, {9720, 2400, 855, 135},  {9360, 6840, 855, 135},  "Shape5",  "Shape15", {9615, 2468},  {9465, 7080}},
    {0xc0ffc0, "vert clair, long",    855, {10440, 2640, 135, 615}, {10320, 5640, 135, 615}, "Shape6",  "Shape16", {10350, 2955}, {10545, 5730}},
    {0xc0ffff, "cyan clair, long",    855, {9720, 3000, 135, 735},  {9840, 5640, 135, 735},  "Shape7",  "Shape17", {9623, 3480},  {9750, 5730}},
    {0x808080, "gris, court",         495, {10560, 3360, 495, 135}, {10560, 6720, 495, 135}, "Shape12", "Shape21", {10470, 3428}, {10808, 6975}},
    {0xffe0c0, "orange clair, court", 495, {9600, 2760, 495, 135},  {10200, 6360, 495, 135}, "Shape10", "Shape19", {10185, 2828}, {10110, 6428}},
    {0xff0000, "rouge, long",         855, {9360, 2880, 135, 735},  {9480, 6000, 135, 735},  "Shape8",  "Shape18", {9428, 3705},  {9548, 5910}},
    {0xffffc0, "jaune pâle, court",   495, {10080, 3240, 135, 495}, {10320, 6600, 135, 495}, "Shape13", "Shape22", {10148, 3150}, {10545, 7005}},
    {0xffc0ff, "rose, long",          855, {9840, 3840, 855, 135},  {9720, 7200, 855, 135},  "Shape4",  "Shape9",  {10763, 3908}, {10673, 7268}},
    {0xff00ff, "magenta, court",      495, {10440, 3600, 495, 135}, {9720, 6600, 495, 135},  "Shape11", "Shape20", {11003, 3668}, {9968, 6525}},
    {0x8080ff, "bleu, court",         495, {10800, 2760, 135, 495}, {10800, 6120, 135, 495}, "Shape14", "Shape23", {10868, 2670}, {10868, 6030}},
}};
// clang-format on

// The mother cell's chromosomes: each daughter cell gets these and no other.
constexpr std::array<int, 4> motherChromosomes = {6, 7, 8, 10};

const QColor &colourOf(int chromosome)
{
    return chromosomes[chromosome - 1].colour;
}

// A chromosome drawn as a bar of its colour with a black outline.
Shape *bar(QWidget *parent, const char *name, const Twips &box, const QColor &colour, bool hidden = false)
{
    return new Shape(parent,
                     {.name = name, .kind = ShapeKind::RoundedRectangle, .box = box, .fill = colour, .hidden = hidden});
}

// Pairs of these colours look alike to a colour-blind pupil (magenta and blue, light green and
// light orange or pale yellow, down to 1.2 CIEDE2000): every chromosome and every sample also
// carries its number, small, beside it (its middle at `centre`), shown and hidden with its bar.
Label *chromosomeNumber(QWidget *parent, const char *barName, int chromosome, QPoint centre, bool hidden = false)
{
    const QByteArray name = "lbl" + QByteArray(barName);
    auto *number = new Label(parent,
                             {.name = name.constData(),
                              .text = QString::number(chromosome),
                              .box = {centre.x() - 150, centre.y() - 90, 300, 195},
                              .font = arial(8.25, Bold),
                              .align = Qt::AlignHCenter,
                              .wrap = false,
                              .hidden = hidden});
    number->setAttribute(Qt::WA_TransparentForMouseEvents); // like the bars, it takes no click
    return number;
}

// The middle of the number that follows a sample bar whose right edge is `right` and top `top`.
QPoint afterSample(int right, int top, int chromosome)
{
    const int halfWidth = chromosome < 10 ? 45 : 90; // half a digit is 3 pixels
    return {right + 45 + halfWidth, top + 53};
}

Shape *cell(QWidget *parent, const char *name, const Twips &box)
{
    return new Shape(parent, {.name = name, .kind = ShapeKind::Circle, .box = box, .fill = Qt::white});
}

Shape *nucleus(QWidget *parent, const char *name, const Twips &box)
{
    return new Shape(parent, {.name = name, .kind = ShapeKind::Circle, .box = box, .dashed = true});
}

QByteArray numbered(const char *prefix, int chromosome, int daughter)
{
    return QByteArray(prefix) + QByteArray::number(chromosome) + 'C' + QByteArray::number(daughter);
}

const QString label2Text = u"Voici une cellule-mère possédant 4 chromosomes :"_s;
const QString lblRepText = u" Les deux cellules-filles possèdent les mêmes chromosomes que la cellule-mère."_s;
const QString motherDescription =
        u"4 chromosomes : rose long (8), rouge long (6), jaune pâle court (7), bleu court (10)"_s;
const QString correctedDescription =
        u"4 chromosomes : rouge long (6), bleu court (10), jaune pâle court (7), rose long (8)"_s;

} // namespace

bool exercice8Right(const QList<bool> &ticks)
{
    if (ticks.size() != 20)
        return false;
    for (int i = 0; i < 20; ++i) {
        const int chromosome = i % 10 + 1;
        const bool inMother =
                std::find(motherChromosomes.begin(), motherChromosomes.end(), chromosome) != motherChromosomes.end();
        if (ticks[i] != inMother)
            return false;
    }
    return true;
}

Exercice8::Exercice8()
    : ExerciseWindow("Exercice8", design())
{
    const QFont caption = arial(8.25, Bold | Underline);

    // Each cell from the back to the front: its white body, its chromosomes, the dashed
    // outline of its nucleus. Label2 is a little wider than designed, so that the colon fits.
    // clang-format off
    new Label(this, {.name = "Label2", .text = label2Text, .box = {3720, 2400, 3090, 615}, .font = arial(11.25, Bold)});
    Shape *mother = cell(this, "Shape3", {3840, 3360, 2655, 2655});
    bar(this, "Chr8CM",  {4680, 3960, 975, 135}, colourOf(8));
    bar(this, "Chr6CM",  {4800, 4320, 135, 975}, colourOf(6));
    bar(this, "Chr7CM",  {5280, 4440, 615, 135}, colourOf(7));
    bar(this, "Chr10CM", {5400, 4800, 135, 615}, colourOf(10));
    nucleus(this, "Shape32", {3960, 3600, 2415, 2175});
    chromosomeNumber(this, "Chr8CM",  8,  {5753, 4028});
    chromosomeNumber(this, "Chr6CM",  6,  {4868, 5400});
    chromosomeNumber(this, "Chr7CM",  7,  {5993, 4508});
    chromosomeNumber(this, "Chr10CM", 10, {5468, 5520});
    new Label(this, {.name = "Label4Exo7", .text = u"Cellule-mère"_s, .box = {4560, 6120}, .font = caption, .autoSize = true});

    new Line(this, {.name = "Line1", .x1 = 6480, .y1 = 4320, .x2 = 8880, .y2 = 3360, .width = 3});
    new Line(this, {.name = "Line3", .x1 = 8520, .y1 = 3360, .x2 = 8880, .y2 = 3360, .width = 3});
    new Line(this, {.name = "Line4", .x1 = 8640, .y1 = 3600, .x2 = 8880, .y2 = 3360, .width = 3});
    new Line(this, {.name = "Line2", .x1 = 6240, .y1 = 5520, .x2 = 8880, .y2 = 6360, .width = 3});
    new Line(this, {.name = "Line5", .x1 = 8640, .y1 = 6120, .x2 = 8880, .y2 = 6360, .width = 3});
    new Line(this, {.name = "Line6", .x1 = 8520, .y1 = 6360, .x2 = 8880, .y2 = 6360, .width = 3});
    // clang-format on
    setAccessibleText(mother, u"Cellule-mère"_s, motherDescription);

    // The daughter cells start empty: their bars, and their numbers, are hidden until their
    // boxes are ticked.
    std::array<Shape *, 20> chr = {};       // chr1C1 to chr10C1, then chr1C2 to chr10C2
    std::array<Label *, 20> chrNumber = {}; // their numbers, in the same order
    const auto daughterBars = [this, &chr, &chrNumber](int j) {
        for (int i = 1; i <= 10; ++i) {
            const GridChromosome &c = chromosomes[i - 1];
            const Twips &box = j == 1 ? c.inCell1 : c.inCell2;
            const QByteArray name = numbered("chr", i, j);
            chr[(j - 1) * 10 + i - 1] = bar(this, name.constData(), box, c.colour, true);
        }
        for (int i = 1; i <= 10; ++i) {
            const GridChromosome &c = chromosomes[i - 1];
            const QByteArray name = numbered("chr", i, j);
            chrNumber[(j - 1) * 10 + i - 1] =
                    chromosomeNumber(this, name.constData(), i, j == 1 ? c.number1 : c.number2, true);
        }
    };
    // clang-format off
    Shape *daughter1 = cell(this, "Shape1", {8760, 1920, 2895, 2535});
    daughterBars(1);
    nucleus(this, "Shape33", {9000, 2160, 2415, 2055});
    new Label(this, {.name = "Label5Exo7", .text = u"Cellules filles"_s, .box = {9720, 4800}, .font = caption, .autoSize = true});
    Shape *daughter2 = cell(this, "Shape2", {8760, 5280, 2895, 2535});
    daughterBars(2);
    nucleus(this, "Shape35", {9000, 5520, 2415, 2055});
    // clang-format on
    setAccessibleText(daughter1, u"Cellule-fille 1"_s);
    setAccessibleText(daughter2, u"Cellule-fille 2"_s);

    // The grids: row (i - 1) div 2, column (i - 1) mod 2; the sample bar beside each box is
    // all that tells the boxes apart.
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 10; ++i) {
            const GridChromosome &c = chromosomes[i - 1];
            const int left = i % 2 ? 12000 : 13440;
            const int top = (j == 1 ? 2400 : 5760) + 360 * ((i - 1) / 2);
            const int k = (j - 1) * 10 + i - 1;
            const QString spoken = u"Cellule-fille %1 : chromosome %2"_s.arg(j).arg(QString::fromUtf8(c.spoken));
            const QString hint = u"Coche la case pour placer le chromosome %1 dans la cellule-fille %2"_s.arg(i).arg(j);
            chk[k] = new CheckBox(this,
                                  {.name = numbered("chk", i, j).constData(),
                                   .box = {left, top, 255, 255},
                                   .background = Qt::white,
                                   .accessibleName = spoken,
                                   .accessibleDescription = hint});
            const char *sample = j == 1 ? c.sample1 : c.sample2;
            bar(this, sample, {left + 360, top + 120, c.sampleLength, 135}, c.colour);
            chromosomeNumber(this, sample, i, afterSample(left + 360 + c.sampleLength, top + 120, i));
            // The tick rule: the bar follows the box's value after each toggle, and its number with it.
            connect(chk[k], &QCheckBox::toggled, chr[k], &QWidget::setVisible);
            connect(chk[k], &QCheckBox::toggled, chrNumber[k], &QWidget::setVisible);
        }
    }

    // The correction: the daughter cell as it should be, and the rule.
    // clang-format off
    frameRep = new Panel(this, {.name = "frameRep", .box = {4440, 7440, 4215, 3255}, .background = Qt::white, .hidden = true});
    new Shape(frameRep, {.name = "Shape27", .box = {0, 0, 4215, 3255}, .border = red});
    Shape *corrected = cell(frameRep, "Shape34", {600, 120, 2895, 2535});
    bar(frameRep, "Shape25", {1680, 600, 135, 735}, colourOf(6));
    bar(frameRep, "Shape29", {2280, 840, 135, 495}, colourOf(10));
    bar(frameRep, "Shape31", {1320, 1320, 135, 495}, colourOf(7));
    bar(frameRep, "Shape30", {1800, 1680, 855, 135}, colourOf(8));
    nucleus(frameRep, "Shape37", {840, 360, 2415, 2055});
    chromosomeNumber(frameRep, "Shape25", 6,  {1748, 1440});
    chromosomeNumber(frameRep, "Shape29", 10, {2348, 1440});
    chromosomeNumber(frameRep, "Shape31", 7,  {1388, 1920});
    chromosomeNumber(frameRep, "Shape30", 8,  {2753, 1748});
    lblRep = new Label(frameRep, {.name = "lblRep", .text = lblRepText, .box = {120, 2760, 4215, 615}, .font = arial(9.75, Bold), .color = red, .hidden = true});
    // clang-format on
    setAccessibleText(corrected, u"Cellule-fille corrigée"_s, correctedDescription);
}

void Exercice8::lockInputs()
{
    for (CheckBox *box : chk)
        box->setEnabled(false);
}

bool Exercice8::validate()
{
    QList<bool> ticks;
    for (const CheckBox *box : chk)
        ticks << box->isChecked();
    return exercice8Right(ticks);
}

void Exercice8::showCorrection()
{
    frameRep->show();
    lblRep->show();
}
