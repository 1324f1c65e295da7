#include "exercises/exercice15.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "framework/answers.h"

namespace {

const QColor armGrey(0xe0, 0xe0, 0xe0);
const QColor alleleA(0xc0, 0xff, 0xff);
const QColor alleleB(0xff, 0xc0, 0xff);
const QColor alleleO(0xff, 0x80, 0x80);

// With its leading space, as the window has always shown it.
const QString correctionText = QStringLiteral(
    " Cette personne étant de groupe sanguin [AB], un de ses chromosomes n°9 porte l'allèle A "
    "et l'autre chromosome porte l'allèle B.");

FrameDesign design()
{
    FrameDesign d;
    d.number = 15;
    d.heading = QStringLiteral("Les chromosomes : supports des gènes");
    d.titleBox = {3435, 600, 8385, 510};
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6120, 2415, 1935};
    d.questionBox = {480, 6240, 2235, 1755};
    d.question = QStringLiteral("Voici les deux chromosomes n° 9 d'une personne de groupe sanguin [AB]. "
                                "Retrouve les allèles portés par chaque chromosome.");
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 8415};
    d.startMessage = QStringLiteral("Réponds aux questions posées puis clique sur Validation");
    d.correctionKeepsCross = true;
    return d;
}

Shape *arm(QWidget *parent, const char *name, const Twips &box, const QString &accessibleName)
{
    auto *shape = new Shape(parent, {.name = name, .kind = ShapeKind::RoundedRectangle, .box = box, .fill = armGrey});
    setAccessibleText(shape, accessibleName);
    return shape;
}

Shape *band(QWidget *parent, const char *name, const Twips &box, const QColor &fill, bool hidden, const QString &accessibleName)
{
    auto *shape = new Shape(parent, {.name = name, .kind = ShapeKind::Rectangle, .box = box, .fill = fill, .hidden = hidden});
    setAccessibleText(shape, accessibleName);
    return shape;
}

} // namespace

bool exercice15Right(const QString &allele1, const QString &allele2)
{
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    return (sameAnswer(allele1, a) && sameAnswer(allele2, b)) || (sameAnswer(allele1, b) && sameAnswer(allele2, a));
}

Exercice15::Exercice15()
    : ExerciseWindow("Exercice15", design())
{
    // The two chromosomes 9; the bands of the alleles lie in front of the long arms.
    arm(this, "Shape1Exo5", {4920, 2280, 855, 1215}, QStringLiteral("Chromosome 9 n° 1, bras court"));
    arm(this, "Shape3Exo5", {4920, 3480, 855, 3375}, QStringLiteral("Chromosome 9 n° 1, bras long"));
    arm(this, "Shape5Exo5", {6360, 2280, 855, 1215}, QStringLiteral("Chromosome 9 n° 2, bras court"));
    arm(this, "Shape4Exo5", {6360, 3480, 855, 3375}, QStringLiteral("Chromosome 9 n° 2, bras long"));
    m_bands1 = {band(this, "ShapeA1", {4920, 4920, 855, 495}, alleleA, true, QStringLiteral("Allèle A sur le chromosome 1")),
                band(this, "ShapeB1", {4920, 4920, 855, 495}, alleleB, true, QStringLiteral("Allèle B sur le chromosome 1")),
                band(this, "ShapeO1", {4920, 4920, 855, 495}, alleleO, true, QStringLiteral("Allèle O sur le chromosome 1"))};
    m_bands2 = {band(this, "ShapeA2", {6360, 4920, 855, 495}, alleleA, true, QStringLiteral("Allèle A sur le chromosome 2")),
                band(this, "ShapeB2", {6360, 4920, 855, 495}, alleleB, true, QStringLiteral("Allèle B sur le chromosome 2")),
                band(this, "ShapeO2", {6360, 4920, 855, 495}, alleleO, true, QStringLiteral("Allèle O sur le chromosome 2"))};

    // The correction: the same two chromosomes with bands A and B and their letters (a
    // little taller than designed, so that each letter shows whole).
    frameRep = new Panel(this, {.name = "frameRep", .box = {9360, 2040, 4335, 4935}, .background = Qt::white, .hidden = true});
    setAccessibleText(frameRep, QStringLiteral("Correction : les deux chromosomes 9, l'un porte l'allèle A, l'autre l'allèle B"));
    const QColor letterRed(0xff, 0x00, 0x00);
    arm(frameRep, "Shape2Exo5", {960, 240, 855, 1215}, QStringLiteral("Chromosome 9 corrigé n° 1, bras court"));
    arm(frameRep, "Shape7Exo5", {960, 1440, 855, 3375}, QStringLiteral("Chromosome 9 corrigé n° 1, bras long"));
    band(frameRep, "Shape10Exo5", {960, 3120, 855, 495}, alleleA, false, QStringLiteral("Allèle A sur le chromosome corrigé 1"));
    new Label(frameRep, {.name = "lblRepExo5Al1", .text = QStringLiteral("A"), .box = {600, 3120, 375, 405}, .font = arial(18, Bold), .color = letterRed});
    arm(frameRep, "Shape6Exo5", {2400, 240, 855, 1215}, QStringLiteral("Chromosome 9 corrigé n° 2, bras court"));
    arm(frameRep, "Shape8Exo5", {2400, 1440, 855, 3375}, QStringLiteral("Chromosome 9 corrigé n° 2, bras long"));
    band(frameRep, "Shape9Exo5", {2400, 3120, 855, 495}, alleleB, false, QStringLiteral("Allèle B sur le chromosome corrigé 2"));
    new Label(frameRep, {.name = "lblRepExo5Al2", .text = QStringLiteral("B"), .box = {3360, 3120, 375, 405}, .font = arial(18, Bold), .color = letterRed});

    const QColor red(0xd6, 0x10, 0x10);
    cadreRep = new Shape(this, {.name = "cadreRep", .kind = ShapeKind::Rectangle, .box = {9960, 7200, 3015, 1455}, .border = QColor(0xc0, 0x00, 0x00), .hidden = true});
    lblRep = new Label(this, {.name = "lblRep", .text = correctionText, .box = {10080, 7320, 2805, 1305}, .font = arial(9.75, Bold), .color = red, .background = Qt::white, .hidden = true});

    // Filled when the window opens, Combo1 first, nothing chosen; a pixel wider than designed,
    // so that a chosen allele shows whole beside the cursor.
    const QStringList alleles = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("O")};
    const QFont listFont = arial(14.25, Bold);
    Combo1 = new ComboList(this, {.name = "Combo1", .box = {4080, 4920, 630, 450}, .font = listFont, .items = alleles, .editable = true, .color = letterRed,
                                  .accessibleName = QStringLiteral("Liste 1 : l'allèle du chromosome 1, à sa gauche"), .background = armGrey});
    Combo2 = new ComboList(this, {.name = "Combo2", .box = {7440, 4920, 630, 450}, .font = listFont, .items = alleles, .editable = true, .color = letterRed,
                                  .accessibleName = QStringLiteral("Liste 2 : l'allèle du chromosome 2, à sa droite"), .background = armGrey});
    Combo1->setToolTip(QStringLiteral("allèle 1"));
    Combo2->setToolTip(QStringLiteral("allèle 2"));
    connect(Combo1, &ComboList::picked, this, [this] { onPicked(Combo1, m_bands1); });
    connect(Combo2, &ComboList::picked, this, [this] { onPicked(Combo2, m_bands2); });
}

// A pick shows the band of the allele picked, and only that one.
void Exercice15::onPicked(ComboList *list, const Bands &bands)
{
    bands.a->hide();
    bands.b->hide();
    bands.o->hide();
    const QString text = list->currentText();
    if (text == QLatin1String("O"))
        bands.o->show();
    else if (text == QLatin1String("A"))
        bands.a->show();
    else if (text == QLatin1String("B"))
        bands.b->show();
}

void Exercice15::lockInputs()
{
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
}

bool Exercice15::validate()
{
    return exercice15Right(Combo1->currentText(), Combo2->currentText());
}

void Exercice15::showCorrection()
{
    frameRep->show();
    lblRep->show();
    cadreRep->show();
}
