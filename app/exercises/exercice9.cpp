#include "exercises/exercice9.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "exercises/exercice9_pictures.h"
#include "framework/answers.h"

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 9;
    d.heading = QStringLiteral("Les étapes de la division cellulaire");
    d.titleBox = {4050, 600, 7155, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 2175};
    d.questionBox = {360, 6360, 2175, 2175};
    d.question = QStringLiteral("Le graphique représente la quantité de matériel chromosomique (en unités arbitraires) "
                                "d'une cellule au cours du temps. Complète sa légende .");
    d.contentFrame = "Shape1";
    return d;
}

const QStringList cells = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
const QString longSingle = QStringLiteral("cellule à 4 chromosomes sous l'aspect de filaments simples");
const QString longDouble = QStringLiteral("cellule à 4 chromosomes sous l'aspect de filaments doubles");
const QString shortSingle = QStringLiteral("cellule à 4 chromosomes sous l'aspect de bâtonnets simples");
const QString shortDouble = QStringLiteral("cellule à 4 chromosomes sous l'aspect de bâtonnets doubles");
const QStringList aspects = {longSingle, longDouble, shortSingle, shortDouble};
const QString division = QStringLiteral("division cellulaire");
const QString interphase = QStringLiteral("interphase");
const QStringList phases = {division, interphase};
const QStringList words = {QStringLiteral("réduction"), QStringLiteral("duplication"), QStringLiteral("multiplication"),
                           QStringLiteral("diminution")};

// The expected text of cb1 to cb11, which is also the text of its red answer label.
const QStringList expected = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("C"),
                              longSingle, shortDouble, shortSingle, longDouble,
                              interphase, division, QStringLiteral("duplication")};

} // namespace

bool exercice9Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice9::Exercice9()
    : ExerciseWindow("Exercice9", design())
{
    using namespace Exercice9Pictures;
    const QColor red(0xd6, 0x10, 0x10);
    const QFont letter = arial(14.25, Bold);
    const QFont answerLetter = arial(12, Bold);
    const QFont answerWord = arial(9.75, Bold);
    const QFont cellList = msSans(9.75, Bold);
    const QFont list = msSans(8.25);
    ComboList *cb[12] = {};
    // A few boxes are a little wider than designed, so that their texts show whole: the
    // letters lblRep9 and Label2, and the four lists of what the cells show (cb6 and cb8
    // grow to the left, clear of the cells B and D).
    Label *rep[12] = {};

    new Shape(this, {.name = "Shape5", .kind = ShapeKind::Rectangle, .box = {3240, 1920, 6015, 4095}});
    auto *Image2 = new Picture(this, "Image2", {3360, 1920, 5580, 4005}, graph());
    new Shape(this, {.name = "Shape6", .kind = ShapeKind::Rectangle, .box = {9960, 2040, 4695, 2055}, .borderWidth = 2});
    new Label(this, {.name = "Label6", .text = QStringLiteral("La division cellulaire est préparée par une"), .box = {10200, 2160, 4215, 375}, .font = arial(9.75, Bold)});
    cb[11]  = new ComboList(this, {.name = "cb11", .box = {10200, 2520, 1455, 315}, .font = list, .items = words, .editable = true, .accessibleName = QStringLiteral("Liste 11 : le mot qui manque dans la phrase"), .accessibleDescription = QStringLiteral("La division cellulaire est préparée par une … préalable des chromosomes")});
    // One line high: only its first line shows.
    new Label(this, {.name = "Label7", .text = QStringLiteral("préalable des chromosomes permettant ainsi la "), .box = {11760, 2520, 2775, 255}, .font = arial(9.75, Bold)});
    rep[7]  = new Label(this, {.name = "lblRep7", .text = QStringLiteral("D"), .box = {5760, 2640, 180, 285}, .font = answerLetter, .color = red, .hidden = true});
    cb[2]   = new ComboList(this, {.name = "cb2", .box = {6000, 2640, 615, 360}, .font = cellList, .items = cells, .editable = true, .accessibleName = QStringLiteral("Liste 2 : la cellule du deuxième moment fléché du graphique")});
    cb[3]   = new ComboList(this, {.name = "cb3", .box = {6840, 2640, 615, 360}, .font = cellList, .items = cells, .editable = true, .accessibleName = QStringLiteral("Liste 3 : la cellule du troisième moment fléché du graphique")});
    rep[8]  = new Label(this, {.name = "lblRep8", .text = QStringLiteral("B"), .box = {7560, 2640, 180, 285}, .font = answerLetter, .color = red, .hidden = true});
    rep[11] = new Label(this, {.name = "lblRep11", .text = QStringLiteral("duplication"), .box = {10320, 2880, 1065, 240}, .font = answerWord, .color = red, .hidden = true});
    auto *Image9  = new Picture(this, "Image9", {6240, 3000, 165, 705}, arrowDown());
    auto *Image10 = new Picture(this, "Image10", {7080, 3000, 165, 705}, arrowDown());
    new Label(this, {.name = "Label9", .text = QStringLiteral("permettant la conservation"), .box = {10200, 3240, 2655, 255}, .font = arial(9, Bold)});
    new Label(this, {.name = "Label8", .text = QStringLiteral("du programme"), .box = {12600, 3240, 1455, 255}, .font = arial(9.75, Bold)});
    new Label(this, {.name = "Label10", .text = QStringLiteral("génétique."), .box = {10200, 3600, 1455, 255}, .font = arial(9, Bold)});
    rep[1]  = new Label(this, {.name = "lblRep1", .text = interphase, .box = {11040, 4440, 1005, 240}, .font = answerWord, .color = red, .hidden = true});
    auto *Shape3 = new Shape(this, {.name = "Shape3", .kind = ShapeKind::Rectangle, .box = {9960, 4560, 615, 495}, .fill = interphaseGreen});
    cb[9]   = new ComboList(this, {.name = "cb9", .box = {10680, 4680, 1815, 315}, .font = list, .items = phases, .editable = true, .accessibleName = QStringLiteral("Liste 9 : la phase représentée en vert foncé")});
    auto *Image7 = new Picture(this, "Image7", {4680, 5400, 165, 705}, arrowUp());
    auto *Image8 = new Picture(this, "Image8", {7440, 5400, 165, 705}, arrowUp());
    rep[2]  = new Label(this, {.name = "lblRep2", .text = division, .box = {10680, 5400, 1695, 240}, .font = answerWord, .color = red, .hidden = true});
    auto *Shape4 = new Shape(this, {.name = "Shape4", .kind = ShapeKind::Rectangle, .box = {9960, 5520, 615, 495}, .fill = divisionGreen});
    cb[10]  = new ComboList(this, {.name = "cb10", .box = {10680, 5640, 1815, 315}, .font = list, .items = phases, .editable = true, .accessibleName = QStringLiteral("Liste 10 : la phase représentée en vert clair")});
    rep[9]  = new Label(this, {.name = "lblRep9", .text = QStringLiteral("A"), .box = {4320, 6120, 180, 285}, .font = answerLetter, .color = red, .hidden = true});
    cb[1]   = new ComboList(this, {.name = "cb1", .box = {4560, 6120, 615, 360}, .font = cellList, .items = cells, .editable = true, .accessibleName = QStringLiteral("Liste 1 : la cellule du premier moment fléché du graphique")});
    rep[10] = new Label(this, {.name = "lblRep10", .text = QStringLiteral("C"), .box = {7080, 6120, 180, 285}, .font = answerLetter, .color = red, .hidden = true});
    cb[4]   = new ComboList(this, {.name = "cb4", .box = {7320, 6120, 615, 360}, .font = cellList, .items = cells, .editable = true, .accessibleName = QStringLiteral("Liste 4 : la cellule du quatrième moment fléché du graphique")});
    rep[3]  = new Label(this, {.name = "lblRep3", .text = longSingle, .box = {5880, 6720, 5640, 240}, .font = answerWord, .color = red, .hidden = true});
    auto *Image3 = new Picture(this, "Image3", {3960, 6960, 1995, 1485}, cellA());
    new Label(this, {.name = "Label2", .text = QStringLiteral("A"), .box = {5760, 6960, 210, 330}, .font = letter});
    cb[5]   = new ComboList(this, {.name = "cb5", .box = {6120, 7080, 4875, 315}, .font = list, .items = aspects, .editable = true, .accessibleName = QStringLiteral("Liste 5 : ce que montre la cellule A")});
    new Label(this, {.name = "Label3", .text = QStringLiteral("B"), .box = {12480, 7320, 210, 330}, .font = letter});
    auto *Image6 = new Picture(this, "Image6", {12480, 7320, 1995, 1485}, cellB());
    rep[4]  = new Label(this, {.name = "lblRep4", .text = shortDouble, .box = {6720, 7680, 5730, 240}, .font = answerWord, .color = red, .hidden = true});
    cb[6]   = new ComboList(this, {.name = "cb6", .box = {7590, 8040, 4875, 315}, .font = list, .items = aspects, .editable = true, .accessibleName = QStringLiteral("Liste 6 : ce que montre la cellule B")});
    rep[5]  = new Label(this, {.name = "lblRep5", .text = shortSingle, .box = {6000, 8640, 5700, 240}, .font = answerWord, .color = red, .hidden = true});
    auto *Image5 = new Picture(this, "Image5", {3960, 8760, 1995, 1485}, cellC());
    new Label(this, {.name = "Label4", .text = QStringLiteral("C"), .box = {5760, 8760, 210, 330}, .font = letter});
    cb[7]   = new ComboList(this, {.name = "cb7", .box = {6120, 9000, 4875, 315}, .font = list, .items = aspects, .editable = true, .accessibleName = QStringLiteral("Liste 7 : ce que montre la cellule C")});
    new Label(this, {.name = "Label5", .text = QStringLiteral("D"), .box = {12480, 9240, 210, 330}, .font = letter});
    auto *Image4 = new Picture(this, "Image4", {12480, 9240, 1995, 1485}, cellD());
    rep[6]  = new Label(this, {.name = "lblRep6", .text = longDouble, .box = {6720, 9600, 5670, 240}, .font = answerWord, .color = red, .hidden = true});
    cb[8]   = new ComboList(this, {.name = "cb8", .box = {7590, 9960, 4875, 315}, .font = list, .items = aspects, .editable = true, .accessibleName = QStringLiteral("Liste 8 : ce que montre la cellule D")});

    setAccessibleText(Image2, QStringLiteral("Graphique : masse de matériel chromosomique par cellule au cours du temps"));
    setAccessibleText(Image7, QStringLiteral("Flèche du premier moment"));
    setAccessibleText(Image9, QStringLiteral("Flèche du deuxième moment"));
    setAccessibleText(Image10, QStringLiteral("Flèche du troisième moment"));
    setAccessibleText(Image8, QStringLiteral("Flèche du quatrième moment"));
    setAccessibleText(Shape3, QStringLiteral("Couleur vert foncé de la légende"));
    setAccessibleText(Shape4, QStringLiteral("Couleur vert clair de la légende"));
    setAccessibleText(Image3, QStringLiteral("Cellule A"));
    setAccessibleText(Image6, QStringLiteral("Cellule B"));
    setAccessibleText(Image5, QStringLiteral("Cellule C"));
    setAccessibleText(Image4, QStringLiteral("Cellule D"));

    for (int i = 0; i < 11; ++i) {
        m_lists[i] = cb[i + 1];
        m_answers[i] = rep[i + 1];
    }
}

void Exercice9::lockInputs()
{
    for (ComboList *list : m_lists)
        list->setEnabled(false);
}

bool Exercice9::validate()
{
    QStringList texts;
    for (ComboList *list : m_lists)
        texts << list->currentText();
    return exercice9Right(texts);
}

// All eleven answers, beside right and wrong ones alike; the pupil's answers stay.
void Exercice9::showCorrection()
{
    for (Label *answer : m_answers)
        answer->show();
}
