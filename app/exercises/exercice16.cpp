#include "exercises/exercice16.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "framework/answers.h"
#include "figures/karyotype.h"

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 16;
    d.heading = QStringLiteral("Cellules sexuelles et chromosomes");
    d.title = "lblTitre";
    d.titleBox = {3945, 600, 7365, 510};
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6240, 2415, 2655};
    d.questionLabel = "Label1";
    d.questionBox = {480, 6360, 2115, 2475};
    d.question = QStringLiteral("Voici les caryotypes d'un ovule et d'un spermatozoïde. Complète les informations "
                                "les concernant en sélectionnant les bonnes propositions parmi celles qui te sont proposées.");
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 10095};       // reaches below the window
    d.startMessage = QStringLiteral("Réponds aux questions posées puis clique sur Validation");
    d.correctionKeepsCross = true;
    return d;
}

const QStringList cells = {QStringLiteral("caryotype de spermatozoïde ou d'ovule"), QStringLiteral("caryotype de spermatozoïde"),
                           QStringLiteral("caryotype d'ovule")};
const QStringList effects = {QStringLiteral("déterminera le sexe masculin"), QStringLiteral("déterminera le sexe féminin"),
                             QStringLiteral("ne déterminera pas le sexe")};

// "1 chromosomes" to "46 chromosomes": the word stays plural throughout.
const QStringList chromosomeCounts = numberedItems(46, QStringLiteral(" chromosomes"));

const QString scaleNote = QStringLiteral("22 chromosomes numérotés de 1 à 22, un de chaque, et un chromosome %1, avec une barre d'échelle de 10 µm");

} // namespace

const QStringList &exercice16Expected()
{
    static const QStringList expected = {QStringLiteral("caryotype de spermatozoïde ou d'ovule"), QStringLiteral("23 chromosomes"),
                                         QStringLiteral("ne déterminera pas le sexe"), QStringLiteral("caryotype de spermatozoïde"),
                                         QStringLiteral("23 chromosomes"), QStringLiteral("déterminera le sexe masculin")};
    return expected;
}

std::array<bool, 6> exercice16Marks(const QStringList &texts)
{
    std::array<bool, 6> marks{};
    for (int i = 0; i < 6; ++i)
        marks[i] = i < texts.size() && sameAnswer(texts[i], exercice16Expected()[i]);
    return marks;
}

bool exercice16Right(const QStringList &texts)
{
    return allAnswersRight(texts, exercice16Expected());
}

Exercice16::Exercice16()
    : ExerciseWindow("Exercice16", design())
{
    // The two karyotypes and their lists, on a white borderless frame; places relative to it.
    // Both karyotypes are drawn at one scale, so that their chromosomes and bars compare.
    auto *Frame1 = new Panel(this, {.name = "Frame1", .box = {5160, 1920, 7620, 6495}, .background = Qt::white}); // wide enough for the lists
    auto *Image2 = new Picture(Frame1, "Image2", {240, 360, 3450, 3945}, karyotypeDrawing({.makeUp = QStringLiteral("23,X"), .scaleBar = true, .sameScaleAs = QStringLiteral("23,Y")}));
    auto *Image3 = new Picture(Frame1, "Image3", {3840, 360, 3450, 3945}, karyotypeDrawing({.makeUp = QStringLiteral("23,Y"), .scaleBar = true, .sameScaleAs = QStringLiteral("23,X")}));
    setAccessibleText(Image2, QStringLiteral("Caryotype A"), scaleNote.arg(QLatin1Char('X')));
    setAccessibleText(Image3, QStringLiteral("Caryotype B"), scaleNote.arg(QLatin1Char('Y')));
    const QFont letter = arial(20.25, Bold);
    new Label(Frame1, {.name = "Label1Exo9", .text = QStringLiteral("A"), .box = {1680, 4320}, .font = letter, .autoSize = true});
    new Label(Frame1, {.name = "Label2Exo9", .text = QStringLiteral("B"), .box = {5400, 4320}, .font = letter, .autoSize = true});

    // Filled when the window opens in the order 1, 4, 2, 5, 3, 6, nothing chosen. The lists
    // are wider than designed, the left ones reaching further left and the frame further
    // right, so that the longest item shows whole once chosen.
    const QColor navy(0x00, 0x00, 0x80);
    const QFont listFont = arial(9, Bold);
    auto list = [&](const char *name, const Twips &box, const QStringList &items, const QString &what) {
        return new ComboList(Frame1, {.name = name, .box = box, .font = listFont, .items = items, .editable = true, .color = navy, .accessibleName = what});
    };
    m_lists[0] = list("Combo1", {0, 5040, 3780, 345},    cells,              QStringLiteral("Liste 1 : la cellule dont peut venir le caryotype A"));
    m_lists[3] = list("Combo4", {3840, 5040, 3780, 345}, cells,              QStringLiteral("Liste 4 : la cellule dont peut venir le caryotype B"));
    m_lists[1] = list("Combo2", {0, 5520, 3780, 345},    chromosomeCounts,   QStringLiteral("Liste 2 : le nombre de chromosomes du caryotype A"));
    m_lists[4] = list("Combo5", {3840, 5520, 3780, 345}, chromosomeCounts,   QStringLiteral("Liste 5 : le nombre de chromosomes du caryotype B"));
    m_lists[2] = list("Combo3", {0, 6000, 3780, 345},    effects,            QStringLiteral("Liste 3 : ce que décidera le caryotype A du sexe de l'enfant"));
    m_lists[5] = list("Combo6", {3840, 6000, 3780, 345}, effects,            QStringLiteral("Liste 6 : ce que décidera le caryotype B du sexe de l'enfant"));

    // The correction: the six answers under the letters A and B.
    Frame2 = new Panel(this, {.name = "Frame2", .box = {5160, 8640, 7575, 2175}, .background = Qt::white, .hidden = true});
    const QColor red(0xd6, 0x10, 0x10);
    new Shape(Frame2, {.name = "Shape2", .kind = ShapeKind::Rectangle, .box = {0, 120, 7575, 2055}, .border = red});
    new Label(Frame2, {.name = "Label3", .text = QStringLiteral("A"), .box = {1680, 240}, .font = letter, .color = red, .autoSize = true});
    new Label(Frame2, {.name = "Label2", .text = QStringLiteral("B"), .box = {5400, 240}, .font = letter, .color = red, .autoSize = true});
    const QFont answer = msSans(9.75, Bold);
    m_corrections[0] = new Label(Frame2, {.name = "lblRep1", .text = QStringLiteral("caryotype de spermatozoïde ou d'ovule"), .box = {240, 720, 3045, 585}, .font = answer, .color = red});
    m_corrections[1] = new Label(Frame2, {.name = "lblRep2", .text = QStringLiteral("23 chromosomes"), .box = {240, 1320, 3405, 240}, .font = answer, .color = red});
    m_corrections[2] = new Label(Frame2, {.name = "lblRep3", .text = QStringLiteral("ne détermine pas le sexe"), .box = {240, 1800, 3435, 240}, .font = answer, .color = red});
    m_corrections[3] = new Label(Frame2, {.name = "lblRep4", .text = QStringLiteral("caryotype de spermatozoïde"), .box = {3960, 720, 3105, 240}, .font = answer, .color = red});
    m_corrections[4] = new Label(Frame2, {.name = "lblRep5", .text = QStringLiteral("23 chromosomes"), .box = {3960, 1320, 3330, 240}, .font = answer, .color = red});
    m_corrections[5] = new Label(Frame2, {.name = "lblRep6", .text = QStringLiteral("détermine le sexe masculin"), .box = {3960, 1800, 3315, 240}, .font = answer, .color = red});
}

QStringList Exercice16::answers() const
{
    QStringList texts;
    for (const ComboList *list : m_lists)
        texts << list->currentText();
    return texts;
}

void Exercice16::lockInputs()
{
    for (ComboList *list : m_lists)
        list->setEnabled(false);
}

bool Exercice16::validate()
{
    return exercice16Right(answers());
}

// The answers of the lists answered wrong are marked in a brighter red.
void Exercice16::showCorrection()
{
    Frame2->show();
    const std::array<bool, 6> marks = exercice16Marks(answers());
    for (int i = 0; i < 6; ++i)
        if (!marks[i])
            m_corrections[i]->setTextColor(QColor(0xff, 0x00, 0x00));
}
