#include "exercises/exercice16.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "figures/karyotype.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

const QString question = u"Voici les caryotypes d'un ovule et d'un spermatozoïde. Complète les informations les "
                         u"concernant en sélectionnant les bonnes propositions parmi celles qui te sont proposées."_s;

FrameDesign design()
{
    FrameDesign d;
    d.number = 16;
    d.heading = u"Cellules sexuelles et chromosomes"_s;
    d.title = "lblTitre";
    d.titleBox = {3945, 600, 7365, 510};
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6240, 2415, 2655};
    d.questionLabel = "Label1";
    d.questionBox = {480, 6360, 2115, 2475};
    d.question = question;
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 10095}; // reaches below the window
    d.startMessage = u"Réponds aux questions posées puis clique sur Validation"_s;
    d.correctionKeepsCross = true;
    return d;
}

const QString eitherCell = u"caryotype de spermatozoïde ou d'ovule"_s;
const QString sperm = u"caryotype de spermatozoïde"_s;
const QString male = u"déterminera le sexe masculin"_s;
const QString noSex = u"ne déterminera pas le sexe"_s;
const QStringList cells = {eitherCell, sperm, u"caryotype d'ovule"_s};
const QStringList effects = {male, u"déterminera le sexe féminin"_s, noSex};
// "1 chromosomes" to "46 chromosomes": the word stays plural throughout.
const QStringList chromosomeCounts = numberedItems(46, u" chromosomes"_s);

const QString scaleNote = u"22 chromosomes numérotés de 1 à 22, un de chaque, et un chromosome %1, "
                          u"avec une barre d'échelle de 10 µm"_s;
const QString combo1Name = u"Liste 1 : la cellule dont peut venir le caryotype A"_s;
const QString combo4Name = u"Liste 4 : la cellule dont peut venir le caryotype B"_s;
const QString combo2Name = u"Liste 2 : le nombre de chromosomes du caryotype A"_s;
const QString combo5Name = u"Liste 5 : le nombre de chromosomes du caryotype B"_s;
const QString combo3Name = u"Liste 3 : ce que décidera le caryotype A du sexe de l'enfant"_s;
const QString combo6Name = u"Liste 6 : ce que décidera le caryotype B du sexe de l'enfant"_s;

const QColor correctionRed(0xd6, 0x10, 0x10);

// A list under a karyotype: editable, navy Arial 9 bold.
ComboList *answerList(QWidget *parent, const char *name, const Twips &box, const QStringList &items,
                      const QString &accessibleName)
{
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = arial(9, Bold),
                          .items = items,
                          .editable = true,
                          .color = QColor(0x00, 0x00, 0x80),
                          .accessibleName = accessibleName});
}

// The font of the correction's answers; those of the lists answered wrong are underlined.
QFont correctionFont(bool wrong)
{
    return msSans(9.75, wrong ? Bold | Underline : Bold);
}

// An answer of the correction, under the letter of its karyotype.
Label *correctionLabel(QWidget *parent, const char *name, const Twips &box, const QString &text)
{
    return new Label(parent,
                     {.name = name, .text = text, .box = box, .font = correctionFont(false), .color = correctionRed});
}

// The expected texts of Combo1 to Combo6, in the order of their numbers.
const QStringList expected = {eitherCell, u"23 chromosomes"_s, noSex, sperm, u"23 chromosomes"_s, male};

} // namespace

std::array<bool, 6> exercice16Marks(const QStringList &texts)
{
    std::array<bool, 6> marks {};
    for (int i = 0; i < 6; ++i)
        marks[i] = i < texts.size() && sameAnswer(texts[i], expected[i]);
    return marks;
}

bool exercice16Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice16::Exercice16()
    : ExerciseWindow("Exercice16", design())
{
    // The two karyotypes and their lists, on a white borderless frame; places relative to it.
    // Both karyotypes are drawn at one scale, so that their chromosomes and bars compare.
    // The frame is wide enough for the lists.
    auto *Frame1 = new Panel(this, {.name = "Frame1", .box = {5160, 1920, 7620, 6495}, .background = Qt::white});
    const KaryotypeSpec ovum = {.makeUp = u"23,X"_s, .scaleBar = true, .sameScaleAs = u"23,Y"_s};
    const KaryotypeSpec spermatozoon = {.makeUp = u"23,Y"_s, .scaleBar = true, .sameScaleAs = u"23,X"_s};
    const QFont letter = arial(20.25, Bold);
    // clang-format off
    auto *Image2 = new Picture(Frame1, "Image2", {240, 360, 3450, 3945},  karyotypeDrawing(ovum));
    auto *Image3 = new Picture(Frame1, "Image3", {3840, 360, 3450, 3945}, karyotypeDrawing(spermatozoon));
    new Label(Frame1, {.name = "Label1Exo9", .text = u"A"_s, .box = {1680, 4320}, .font = letter, .autoSize = true});
    new Label(Frame1, {.name = "Label2Exo9", .text = u"B"_s, .box = {5400, 4320}, .font = letter, .autoSize = true});
    // clang-format on
    setAccessibleText(Image2, u"Caryotype A"_s, scaleNote.arg(QLatin1Char('X')));
    setAccessibleText(Image3, u"Caryotype B"_s, scaleNote.arg(QLatin1Char('Y')));

    // Filled when the window opens in the order 1, 4, 2, 5, 3, 6, nothing chosen. The lists
    // are wider than designed, the left ones reaching further left and the frame further
    // right, so that the longest item shows whole once chosen.
    // clang-format off
    Combo1 = answerList(Frame1, "Combo1", {0, 5040, 3780, 345},    cells,            combo1Name);
    Combo4 = answerList(Frame1, "Combo4", {3840, 5040, 3780, 345}, cells,            combo4Name);
    Combo2 = answerList(Frame1, "Combo2", {0, 5520, 3780, 345},    chromosomeCounts, combo2Name);
    Combo5 = answerList(Frame1, "Combo5", {3840, 5520, 3780, 345}, chromosomeCounts, combo5Name);
    Combo3 = answerList(Frame1, "Combo3", {0, 6000, 3780, 345},    effects,          combo3Name);
    Combo6 = answerList(Frame1, "Combo6", {3840, 6000, 3780, 345}, effects,          combo6Name);
    // clang-format on

    // The correction: the six answers under the letters A and B.
    Frame2 = new Panel(this,
                       {.name = "Frame2", .box = {5160, 8640, 7575, 2175}, .background = Qt::white, .hidden = true});
    const QColor &red = correctionRed;
    // clang-format off
    new Shape(Frame2, {.name = "Shape2", .box = {0, 120, 7575, 2055}, .border = red});
    new Label(Frame2, {.name = "Label3", .text = u"A"_s, .box = {1680, 240}, .font = letter, .color = red, .autoSize = true});
    new Label(Frame2, {.name = "Label2", .text = u"B"_s, .box = {5400, 240}, .font = letter, .color = red, .autoSize = true});
    lblRep1 = correctionLabel(Frame2, "lblRep1", {240, 720, 3045, 585},   eitherCell);
    lblRep2 = correctionLabel(Frame2, "lblRep2", {240, 1320, 3405, 240},  u"23 chromosomes"_s);
    lblRep3 = correctionLabel(Frame2, "lblRep3", {240, 1800, 3435, 240},  u"ne détermine pas le sexe"_s);
    lblRep4 = correctionLabel(Frame2, "lblRep4", {3960, 720, 3105, 240},  sperm);
    lblRep5 = correctionLabel(Frame2, "lblRep5", {3960, 1320, 3330, 240}, u"23 chromosomes"_s);
    lblRep6 = correctionLabel(Frame2, "lblRep6", {3960, 1800, 3315, 240}, u"détermine le sexe masculin"_s);
    // clang-format on
}

std::array<ComboList *, 6> Exercice16::lists() const
{
    return {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6};
}

std::array<Label *, 6> Exercice16::corrections() const
{
    return {lblRep1, lblRep2, lblRep3, lblRep4, lblRep5, lblRep6};
}

QStringList Exercice16::answers() const
{
    QStringList texts;
    for (const ComboList *list : lists())
        texts << list->currentText();
    return texts;
}

void Exercice16::lockInputs()
{
    for (ComboList *list : lists())
        list->setEnabled(false);
}

bool Exercice16::validate()
{
    return exercice16Right(answers());
}

// The answers of the lists answered wrong are marked in a brighter red, and underlined: the two
// reds are close, and closer still to a colour-blind pupil.
void Exercice16::showCorrection()
{
    Frame2->show();
    const std::array<bool, 6> marks = exercice16Marks(answers());
    const std::array<Label *, 6> labels = corrections();
    for (int i = 0; i < 6; ++i) {
        if (!marks[i]) {
            labels[i]->setTextColor(QColor(0xff, 0x00, 0x00));
            labels[i]->setFont(correctionFont(true));
        }
    }
}
