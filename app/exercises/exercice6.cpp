/*
 * Shows the karyotype of a female with trisomy 21 above a text with six gaps, and checks the
 * editable lists that fill them. The constructor passes the layout to ExerciseWindow, puts the
 * hidden correction on the window itself, then the figure, its labels and its lists on a white
 * panel. validate reads the lists from cb1 to cb6 and exercice6Right compares them by position
 * with the expected texts, while showCorrection reveals the red answer beside the panel. The
 * drawing's make-up, the expected texts and the correction each state the answers, so they must
 * stay in step.
 */
#include "exercises/exercice6.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "figures/karyotype.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

// With its leading space, as the window has always shown it.
const QString correctionText = u" Ce caryotype est celui d'un individu de sexe féminin. L'anomalie chromosomique "
                               u"observable est une trisomie 21, il y a 3 chromosomes 21 au lieu de 2."_s;

FrameDesign design()
{
    FrameDesign d;
    d.number = 6;
    d.heading = u"Anomalie chromosomique"_s;
    d.titleBox = {4890, 600, 5475, 510};
    // Same size and top as the help face placed in the constructor, which ends at 14040 + 390 =
    // 14430 and so leaves 90 twips before this box.
    d.abandonBox = {14520, 120, 390, 405};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2295, 495};
    d.questionLabel = "Label2";
    d.questionFont = arial(9, Bold);
    d.questionBox = {360, 6360, 1575, 255};
    d.question = u"Complète le texte."_s;
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 10095}; // reaches below the window
    return d;
}

// The answers are compared with separate texts in expected, so a new spelling of "caryotype" or
// "féminin" has to be made in both places.
const QStringList pictureNames = {u"stéréotype"_s, u"prototype"_s, u"caryotype"_s};
const QStringList sexes = {u"féminin"_s, u"masculin"_s, u"inconnu"_s};

// The parts of the sentence too long for the table.
const QString label9Exo7Text = u"est celui d'un"_s;
const QString label3Exo8Text = u"individu de sexe"_s;
const QString label4Exo8Text = u"L'anomalie chromosomique"_s;
const QString label10Exo8Text = u"observable est une trisomie"_s;

// A list of the sentence: editable, navy Arial 9.75 bold.
ComboList *gapList(QWidget *parent, const char *name, const Twips &box, const QStringList &items,
                   const QString &accessibleName, const QString &accessibleDescription)
{
    // The parent passed in is the panel frame1, not the window, so the box is measured from the
    // panel's corner.
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = arial(9.75, Bold),
                          .items = items,
                          .editable = true,
                          .color = QColor(0x00, 0x00, 0x80),
                          .accessibleName = accessibleName,
                          .accessibleDescription = accessibleDescription});
}

// What a screen reader says of each list: what it asks, then the words around its gap.
const QString cb1Name = u"Liste 1 : le nom de la figure"_s;
const QString cb1Description = u"Ce … est celui d'un individu de sexe …"_s;
const QString cb2Name = u"Liste 2 : le sexe de l'individu"_s;
const QString cb2Description = u"… est celui d'un individu de sexe …"_s;
const QString cb3Name = u"Liste 3 : le numéro de la trisomie"_s;
const QString cb3Description = u"L'anomalie chromosomique observable est une trisomie …"_s;
const QString cb4Name = u"Liste 4 : le nombre de chromosomes"_s;
const QString cb5Name = u"Liste 5 : le numéro de ces chromosomes"_s;
const QString cb6Name = u"Liste 6 : le nombre habituel de ces chromosomes"_s;
// Shared by cb4, cb5 and cb6, whose gaps all lie in this phrase; their accessible names tell which
// of the three is meant.
const QString countsDescription = u"Il y a … chromosomes … au lieu de …"_s;

// The expected texts of cb1 to cb6.
const QStringList expected = {u"caryotype"_s, u"féminin"_s, u"21"_s, u"3"_s, u"21"_s, u"2"_s};

} // namespace

// Needs the texts in the order of cb1 to cb6, since two of them are counts of the same kind: the
// observed "3" comes fourth and the usual "2" sixth.
bool exercice6Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice6::Exercice6()
    : ExerciseWindow("Exercice6", design())
{
    // The base constructor has already run, so its frame can be used here. White matches the
    // background of frame1, which has no border and would otherwise stand out as a block.
    contentFrame->setFillColor(Qt::white);
    // A help face that has never had anything behind it.
    new Picture(this, {.name = "Image2", .source = asset(u"aide.svg"_s), .box = {14040, 120, 390, 405}});

    const QColor red(0xd6, 0x10, 0x10);
    const QFont answer = arial(9.75, Bold);
    // clang-format off
    cadreRep = new Shape(this, {.name = "cadreRep", .box = {11760, 6120, 2895, 1695}, .border = red, .hidden = true});
    // Lies 120 twips inside cadreRep on each side: 11760 + 120 = 11880 for its left edge and 2895
    // - 240 = 2655 for its width. Made after the frame, so that it is stacked above it.
    lblRep = new Label(this, {.name = "lblRep", .text = correctionText, .box = {11880, 6240, 2655, 1455}, .font = answer, .color = red, .hidden = true});
    // clang-format on

    // The figure and its text, on a white borderless frame; places relative to it. A few
    // labels are a little wider than designed, so that each keeps its text on one line.
    auto *frame1 = new Panel(this, {.name = "frame1", .box = {6720, 2280, 4335, 8055}, .background = Qt::white});
    // 47 is one chromosome more than the usual 46, and the extra one is a 21. With XX this gives
    // the answers "féminin", "21", and "3" instead of "2".
    const KaryotypeSpec trisomy = {.makeUp = u"47,XX,+21"_s, .scaleBar = true};
    // Within the panel the picture ends at 240 + 3705 = 3945, above the first row of text at 4440.
    auto *Image3 = new Picture(frame1, "Image3", {240, 240, 3915, 3705}, karyotypeDrawing(trisomy));
    // Describes the figure without the word "caryotype", which is the answer to cb1.
    setAccessibleText(Image3, u"Les chromosomes d'une cellule, rangés par paires"_s);

    const QFont text = arial(12, Bold);
    // clang-format off
    new Label(frame1, {.name = "Label2Exo8",  .text = u"Ce"_s,          .box = {120, 4440, 315, 285},   .font = text});
    // In window terms this label starts at 6720 + 2160 = 8880. On its row it follows cb1, which
    // ends at 600 + 1455 = 2055.
    new Label(frame1, {.name = "Label9Exo7",  .text = label9Exo7Text,   .box = {2160, 4440, 1560, 285}, .font = text});
    new Label(frame1, {.name = "Label3Exo8",  .text = label3Exo8Text,   .box = {120, 4920, 1890, 285},  .font = text});
    new Label(frame1, {.name = "Label5Exo8",  .text = u"."_s,           .box = {3840, 4920, 90, 285},   .font = text});
    new Label(frame1, {.name = "Label4Exo8",  .text = label4Exo8Text,   .box = {120, 5520, 3180, 285},  .font = text});
    new Label(frame1, {.name = "Label10Exo8", .text = label10Exo8Text,  .box = {120, 6000, 3195, 285},  .font = text});
    new Label(frame1, {.name = "Label11Exo8", .text = u","_s,           .box = {3960, 6000, 90, 285},   .font = text});
    new Label(frame1, {.name = "Label6Exo8",  .text = u"il y a"_s,      .box = {120, 6480, 570, 285},   .font = text});
    new Label(frame1, {.name = "Label7Exo8",  .text = u"chromosomes"_s, .box = {1440, 6480, 1650, 285}, .font = text});
    new Label(frame1, {.name = "Label8Exo8",  .text = u"au lieu de "_s, .box = {120, 7080, 1155, 285},  .font = text});
    new Label(frame1, {.name = "Label12Exo8", .text = u"."_s,           .box = {1920, 7080, 90, 285},   .font = text});
    // clang-format on

    // Filled when the window opens, in this order, nothing chosen.
    const QStringList numbers = numberedItems(23);
    // clang-format off
    cb1 = gapList(frame1, "cb1", {600, 4440, 1455, 360},  pictureNames, cb1Name, cb1Description);
    // Creation in reading order also sets Qt's default tab order within the panel.
    cb2 = gapList(frame1, "cb2", {2280, 4920, 1455, 360}, sexes,        cb2Name, cb2Description);
    // The same numbers serve cb3 to cb6, so they must reach 21, the largest one expected.
    cb3 = gapList(frame1, "cb3", {3360, 6000, 615, 360},  numbers,      cb3Name, cb3Description);
    cb4 = gapList(frame1, "cb4", {720, 6480, 615, 360},   numbers,      cb4Name, countsDescription);
    cb5 = gapList(frame1, "cb5", {3240, 6480, 615, 360},  numbers,      cb5Name, countsDescription);
    cb6 = gapList(frame1, "cb6", {1320, 7080, 615, 360},  numbers,      cb6Name, countsDescription);
    // clang-format on
}

// The lists are editable, so disabling them stops typing as well as choosing; their texts stay in
// place for validate.
void Exercice6::lockInputs()
{
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6})
        list->setEnabled(false);
}

bool Exercice6::validate()
{
    QStringList texts;
    // Must follow the order of expected: with cb4 and cb6 exchanged, a correct "3" would be
    // compared with "2" and refused. A list left untouched still adds its text, so those after it
    // keep their positions.
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6})
        texts << list->currentText();
    return exercice6Right(texts);
}

// Nothing has to move: the correction's place starts at 11760, to the right of the panel, which
// ends at 6720 + 4335 = 11055.
void Exercice6::showCorrection()
{
    lblRep->setText(correctionText);
    lblRep->show();
    cadreRep->show();
}
