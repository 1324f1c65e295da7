/*
 * Draws two grey chromosomes with an editable allele list beside each, and judges whether the two
 * lists together describe an [AB] person. A pick in either list goes to onPicked, which changes
 * only the coloured band on that chromosome; validate reads the lists' texts afresh, so the bands
 * play no part in the verdict. The correction is built hidden in the constructor, to the right of
 * and below the pupil's chromosomes, and showCorrection only makes it visible.
 */
#include "exercises/exercice15.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "framework/answers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The pupil's chromosomes and the corrected ones share the grey and the allele colours, so a band
// means the same allele on both sides. The grey also fills the background of the lists.
const QColor armGrey(0xe0, 0xe0, 0xe0);
const QColor alleleA(0xc0, 0xff, 0xff);
const QColor alleleB(0xff, 0xc0, 0xff);
const QColor alleleO(0xff, 0x80, 0x80);
const QColor letterRed(0xff, 0x00, 0x00);
const QColor answerRed(0xd6, 0x10, 0x10);
const QColor frameRed(0xc0, 0x00, 0x00);

const QString question = u"Voici les deux chromosomes n° 9 d'une personne de groupe sanguin [AB]. "
                         u"Retrouve les allèles portés par chaque chromosome."_s;
const QString startMessage = u"Réponds aux questions posées puis clique sur Validation"_s;
const QString frameRepName = u"Correction : les deux chromosomes 9, l'un porte l'allèle A, l'autre l'allèle B"_s;
// What a screen reader says of the corrected chromosomes.
const QString shape2Exo5Name = u"Chromosome 9 corrigé n° 1, bras court"_s;
const QString shape7Exo5Name = u"Chromosome 9 corrigé n° 1, bras long"_s;
const QString shape10Exo5Name = u"Allèle A sur le chromosome corrigé 1"_s;
const QString shape6Exo5Name = u"Chromosome 9 corrigé n° 2, bras court"_s;
const QString shape8Exo5Name = u"Chromosome 9 corrigé n° 2, bras long"_s;
const QString shape9Exo5Name = u"Allèle B sur le chromosome corrigé 2"_s;
const QString combo1Name = u"Liste 1 : l'allèle du chromosome 1, à sa gauche"_s;
const QString combo2Name = u"Liste 2 : l'allèle du chromosome 2, à sa droite"_s;
// With its leading space, as the window has always shown it.
const QString correctionText = u" Cette personne étant de groupe sanguin [AB], un de ses chromosomes n°9 porte "
                               u"l'allèle A et l'autre chromosome porte l'allèle B."_s;

FrameDesign design()
{
    // Fields not set here keep FrameDesign's own values. The content box spans 3000 to 15015
    // across and 1680 to 10095 down, and the constructor's widgets all lie within it.
    FrameDesign d;
    d.number = 15;
    d.heading = u"Les chromosomes : supports des gènes"_s;
    d.titleBox = {3435, 600, 8385, 510};
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6120, 2415, 1935};
    d.questionBox = {480, 6240, 2235, 1755};
    d.question = question;
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 8415};
    d.startMessage = startMessage;
    d.correctionKeepsCross = true;
    return d;
}

Shape *arm(QWidget *parent, const char *name, const Twips &box, const QString &accessibleName)
{
    auto *shape = new Shape(parent, {.name = name, .kind = ShapeKind::RoundedRectangle, .box = box, .fill = armGrey});
    setAccessibleText(shape, accessibleName);
    return shape;
}

Shape *band(QWidget *parent, const char *name, const Twips &box, const QColor &fill, bool hidden,
            const QString &accessibleName)
{
    // The pupil's bands start hidden because a band would give an answer before any pick. Those of
    // the correction start shown, since the hidden panel around them already keeps them out of
    // sight.
    auto *shape = new Shape(parent, {.name = name, .box = box, .fill = fill, .hidden = hidden});
    setAccessibleText(shape, accessibleName);
    return shape;
}

// The letter of an allele beside its band in the correction.
void alleleLetter(QWidget *parent, const char *name, const Twips &box, const QString &text)
{
    // No pointer is returned: the letter belongs to its parent and appears along with it, so
    // nothing has to reach it later.
    new Label(parent, {.name = name, .text = text, .box = box, .font = arial(18, Bold), .color = letterRed});
}

// A list of the alleles, filled when the window opens, nothing chosen; a pixel wider than
// designed, so that a chosen allele shows whole beside the cursor.
ComboList *alleleList(QWidget *parent, const char *name, const Twips &box, const QString &accessibleName)
{
    // An editable list can hold a text outside its three items, or none at all, so the code that
    // reads it compares texts and never relies on an item's position.
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = arial(14.25, Bold),
                          .items = {u"A"_s, u"B"_s, u"O"_s},
                          .editable = true,
                          .color = letterRed,
                          .accessibleName = accessibleName,
                          .background = armGrey});
}

// The two alleles of an [AB] person, one on each chromosome 9.
const QList<QStringList> acceptedAlleles = {{u"A"_s, u"B"_s}, {u"B"_s, u"A"_s}};

} // namespace

bool exercice15Right(const QString &allele1, const QString &allele2)
{
    // The pair is tested as a whole against each accepted order, because neither chromosome has an
    // allele of its own. A then B meets the first entry and B then A the second; A with A meets
    // neither, although each letter alone would be acceptable.
    const QStringList given = {allele1, allele2};
    return std::any_of(acceptedAlleles.begin(), acceptedAlleles.end(),
                       [&](const QStringList &accepted) { return allAnswersRight(given, accepted); });
}

// Siblings created later are stacked in front in Qt, so the order of creation below decides what
// covers what: bands after arms, and the correction text after its frame.
Exercice15::Exercice15()
    : ExerciseWindow("Exercice15", design())
{
    // The two chromosomes 9; the bands of the alleles lie in front of the long arms.
    // clang-format off
    arm(this,            "Shape1Exo5", {4920, 2280, 855, 1215},                u"Chromosome 9 n° 1, bras court"_s);
    // The long arm starts at 3480 while the short arm above it ends at 2280 + 1215 = 3495, so the
    // two overlap slightly and leave no gap.
    arm(this,            "Shape3Exo5", {4920, 3480, 855, 3375},                u"Chromosome 9 n° 1, bras long"_s);
    arm(this,            "Shape5Exo5", {6360, 2280, 855, 1215},                u"Chromosome 9 n° 2, bras court"_s);
    arm(this,            "Shape4Exo5", {6360, 3480, 855, 3375},                u"Chromosome 9 n° 2, bras long"_s);
    // The three bands of a chromosome occupy exactly the same box, within the long arm. They must
    // therefore never be visible together, which onPicked ensures by setting all three at each
    // pick.
    ShapeA1 = band(this, "ShapeA1",    {4920, 4920, 855, 495},  alleleA, true, u"Allèle A sur le chromosome 1"_s);
    ShapeB1 = band(this, "ShapeB1",    {4920, 4920, 855, 495},  alleleB, true, u"Allèle B sur le chromosome 1"_s);
    ShapeO1 = band(this, "ShapeO1",    {4920, 4920, 855, 495},  alleleO, true, u"Allèle O sur le chromosome 1"_s);
    ShapeA2 = band(this, "ShapeA2",    {6360, 4920, 855, 495},  alleleA, true, u"Allèle A sur le chromosome 2"_s);
    ShapeB2 = band(this, "ShapeB2",    {6360, 4920, 855, 495},  alleleB, true, u"Allèle B sur le chromosome 2"_s);
    ShapeO2 = band(this, "ShapeO2",    {6360, 4920, 855, 495},  alleleO, true, u"Allèle O sur le chromosome 2"_s);
    // clang-format on

    // The correction: the same two chromosomes with bands A and B and their letters (a
    // little taller than designed, so that each letter shows whole).
    frameRep = new Panel(
            this, {.name = "frameRep", .box = {9360, 2040, 4335, 4935}, .background = Qt::white, .hidden = true});
    setAccessibleText(frameRep, frameRepName);
    // clang-format off
    arm(frameRep,          "Shape2Exo5",    {960, 240, 855, 1215},                 shape2Exo5Name);
    // Boxes from here on are relative to frameRep, not to the window. The arms are the same size
    // as the pupil's, and again overlap slightly: 240 + 1215 = 1455 against a start at 1440.
    arm(frameRep,          "Shape7Exo5",    {960, 1440, 855, 3375},                shape7Exo5Name);
    band(frameRep,         "Shape10Exo5",   {960, 3120, 855, 495},  alleleA, false, shape10Exo5Name);
    alleleLetter(frameRep, "lblRepExo5Al1", {600, 3120, 375, 405},                 u"A"_s);
    arm(frameRep,          "Shape6Exo5",    {2400, 240, 855, 1215},                shape6Exo5Name);
    arm(frameRep,          "Shape8Exo5",    {2400, 1440, 855, 3375},               shape8Exo5Name);
    band(frameRep,         "Shape9Exo5",    {2400, 3120, 855, 495}, alleleB, false, shape9Exo5Name);
    alleleLetter(frameRep, "lblRepExo5Al2", {3360, 3120, 375, 405},                u"B"_s);
    // clang-format on

    const QFont answer = arial(9.75, Bold);
    // clang-format off
    cadreRep = new Shape(this, {.name = "cadreRep", .box = {9960, 7200, 3015, 1455}, .border = frameRed, .hidden = true});
    // The text sits 120 inside the left and top edges of cadreRep. It is a sibling of the frame,
    // not its child, so each has to be shown separately.
    lblRep   = new Label(this, {.name = "lblRep",   .text = correctionText, .box = {10080, 7320, 2805, 1305}, .font = answer, .color = answerRed, .background = Qt::white, .hidden = true});

    Combo1 = alleleList(this, "Combo1", {4080, 4920, 630, 450}, combo1Name);
    Combo2 = alleleList(this, "Combo2", {7440, 4920, 630, 450}, combo2Name);
    // clang-format on
    Combo1->setToolTip(u"allèle 1"_s);
    Combo2->setToolTip(u"allèle 2"_s);
    // Both lists share one handler, and each connection hands it the list with its own three
    // bands. Mixing the two sets would colour the wrong chromosome without affecting the verdict.
    connect(Combo1, &ComboList::picked, this, [this] { onPicked(Combo1, ShapeA1, ShapeB1, ShapeO1); });
    connect(Combo2, &ComboList::picked, this, [this] { onPicked(Combo2, ShapeA2, ShapeB2, ShapeO2); });
}

// A pick shows the band of the allele picked, and only that one.
void Exercice15::onPicked(const ComboList *list, Shape *bandA, Shape *bandB, Shape *bandO)
{
    // Each band is set from the current text, so a new pick also hides the band of the previous
    // one. A text that matches none of the three alleles leaves the chromosome plain.
    const QString allele = list->currentText();
    bandA->setVisible(sameAnswer(allele, u"A"_s));
    bandB->setVisible(sameAnswer(allele, u"B"_s));
    bandO->setVisible(sameAnswer(allele, u"O"_s));
}

// Disabling leaves the chosen texts and the bands as they are, so the pupil's answer can still be
// compared with the correction.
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
    // Showing the panel brings its arms, bands and letters with it; only the text and its frame
    // need their own calls. The order of these calls does not matter, because show does not change
    // the stacking.
    frameRep->show();
    lblRep->show();
    cadreRep->show();
}
