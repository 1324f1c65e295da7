/*
 * Builds a legend exercise of eleven editable lists around a graph, four cell pictures and a
 * gapped sentence, and checks all the lists together. The table of expected texts is the
 * reference: validate() gathers the text of each list in the order of lists() and compares it by
 * position with that table. The red answer labels are created hidden with the same texts, and
 * showCorrection() reveals them. The lists are created in screen order, so whatever depends on
 * their numbers goes through lists() instead.
 */
#include "exercises/exercice9.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "exercises/exercice9_pictures.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

// Runs while the base class is being constructed, before any list exists, and so uses nothing of
// the window.
FrameDesign design()
{
    FrameDesign d;
    d.number = 9;
    d.heading = u"Les étapes de la division cellulaire"_s;
    d.titleBox = {4050, 600, 7155, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 2175};
    d.questionBox = {360, 6360, 2175, 2175};
    d.question = u"Le graphique représente la quantité de matériel chromosomique (en unités arbitraires) "
                 u"d'une cellule au cours du temps. Complète sa légende ."_s;
    d.contentFrame = "Shape1";
    return d;
}

const QStringList cells = {u"A"_s, u"B"_s, u"C"_s, u"D"_s};
// These four texts serve as list items, expected answers and red labels alike, so a change of
// wording here keeps the three in step. They must stay above aspects and expected, which copy them
// when the program starts, in order of definition.
const QString longSingle = u"cellule à 4 chromosomes sous l'aspect de filaments simples"_s;
const QString longDouble = u"cellule à 4 chromosomes sous l'aspect de filaments doubles"_s;
const QString shortSingle = u"cellule à 4 chromosomes sous l'aspect de bâtonnets simples"_s;
const QString shortDouble = u"cellule à 4 chromosomes sous l'aspect de bâtonnets doubles"_s;
const QStringList aspects = {longSingle, longDouble, shortSingle, shortDouble};
const QString division = u"division cellulaire"_s;
const QString interphase = u"interphase"_s;
const QStringList phases = {division, interphase};
// The right word is written out again in expected and in lblRep11; a new spelling has to be made
// in all three places.
const QStringList words = {u"réduction"_s, u"duplication"_s, u"multiplication"_s, u"diminution"_s};

// The expected text of each list, which is also the text of its red answer label.
// clang-format off
const QStringList expected = {
    u"A"_s, u"D"_s, u"B"_s, u"C"_s,                     // cb1 to cb4: the cells of the four moments
    longSingle, shortDouble, shortSingle, longDouble,   // cb5 to cb8: what the cells A to D show
    interphase, division,                               // cb9 and cb10: the dark and the light green
    u"duplication"_s,                                   // cb11: the word of the sentence
};
// clang-format on

// A list of the legend, which takes a typed text too.
ComboList *legendList(QWidget *parent, const char *name, const Twips &box, const QFont &font, const QStringList &items,
                      const QString &accessibleName, const QString &accessibleDescription = {})
{
    // Being editable, a list can hold a text that is none of its items, so the answer check works
    // on texts and not on item indexes.
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = font,
                          .items = items,
                          .editable = true,
                          .accessibleName = accessibleName,
                          .accessibleDescription = accessibleDescription});
}

// A red answer of the correction, hidden until then.
Label *answer(QWidget *parent, const char *name, const QString &text, const Twips &box, const QFont &font)
{
    // The text is set now and merely revealed later, so it must agree with the entry of expected
    // for the list it stands beside.
    return new Label(
            parent,
            {.name = name, .text = text, .box = box, .font = font, .color = QColor(0xd6, 0x10, 0x10), .hidden = true});
}

// The sentence is cut into pieces laid around cb11. It reads Label6, cb11, Label7, then Label9,
// Label8 and Label10.
const QString label6Text = u"La division cellulaire est préparée par une"_s;
const QString label7Text = u"préalable des chromosomes permettant ainsi la "_s;
const QString label9Text = u"permettant la conservation"_s;

// What a screen reader says of each list.
const QString cb1Name = u"Liste 1 : la cellule du premier moment fléché du graphique"_s;
// The moments are counted along the time axis, from left to right: cb1 stands at 4560, cb2 at
// 6000, cb3 at 6840 and cb4 at 7320.
const QString cb2Name = u"Liste 2 : la cellule du deuxième moment fléché du graphique"_s;
const QString cb3Name = u"Liste 3 : la cellule du troisième moment fléché du graphique"_s;
const QString cb4Name = u"Liste 4 : la cellule du quatrième moment fléché du graphique"_s;
// From here the lists follow the letters of the cells, cb5 for A to cb8 for D, whatever moment
// each cell belongs to.
const QString cb5Name = u"Liste 5 : ce que montre la cellule A"_s;
const QString cb6Name = u"Liste 6 : ce que montre la cellule B"_s;
const QString cb7Name = u"Liste 7 : ce que montre la cellule C"_s;
const QString cb8Name = u"Liste 8 : ce que montre la cellule D"_s;
const QString cb9Name = u"Liste 9 : la phase représentée en vert foncé"_s;
const QString cb10Name = u"Liste 10 : la phase représentée en vert clair"_s;
const QString cb11Name = u"Liste 11 : le mot qui manque dans la phrase"_s;
// The mark … stands for the gap, so that the sentence can be followed by ear without seeing where
// the list sits.
const QString cb11Description = u"La division cellulaire est préparée par une … préalable des chromosomes"_s;

} // namespace

// Position decides what a text is compared with: texts must come in the order cb1 to cb11. The
// first four are right as A, D, B, C, so a D from cb2 belongs at index 1.
bool exercice9Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice9::Exercice9()
    : ExerciseWindow("Exercice9", design())
{
    using namespace Exercice9Pictures;
    const QFont letter = arial(14.25, Bold);
    const QFont answerLetter = arial(12, Bold);
    const QFont answerWord = arial(9.75, Bold);
    const QFont sentence = arial(9.75, Bold);
    const QFont small = arial(9, Bold);
    const QFont cellList = msSans(9.75, Bold);
    const QFont list = msSans(8.25);

    // From top to bottom. A few boxes are a little wider than designed, so that their texts
    // show whole: the letters lblRep9 and Label2, and the four lists of what the cells show
    // (cb6 and cb8 grow to the left, clear of the cells B and D). Label7 is one line high:
    // only its first line shows.
    // clang-format off
    new Shape(this, {.name = "Shape5", .box = {3240, 1920, 6015, 4095}});
    // Created before the lists, arrows and labels that lie over it, because later siblings are
    // stacked on top. The graph covers 3360 to 8940 across and 1920 to 5925 down, and cb2 at 6000,
    // 2640 falls inside.
    auto *Image2 = new Picture(this, "Image2", {3360, 1920, 5580, 4005}, graph());
    new Shape(this, {.name = "Shape6", .box = {9960, 2040, 4695, 2055}, .borderWidth = 2});
    new Label(this, {.name = "Label6", .text = label6Text, .box = {10200, 2160, 4215, 375}, .font = sentence});
    cb11     = legendList(this, "cb11", {10200, 2520, 1455, 315}, list, words, cb11Name, cb11Description);
    new Label(this, {.name = "Label7", .text = label7Text, .box = {11760, 2520, 2775, 255}, .font = sentence});
    // The numbers of the answer labels do not follow those of the lists: lblRep9, 7, 8 and 10 go
    // with cb1 to cb4, lblRep3 to lblRep6 with cb5 to cb8, lblRep1 and lblRep2 with cb9 and cb10,
    // and lblRep11 with cb11.
    lblRep7  = answer(this, "lblRep7",  u"D"_s,           {5760, 2640, 180, 285},   answerLetter);
    cb2      = legendList(this, "cb2",  {6000, 2640, 615, 360},   cellList, cells, cb2Name);
    cb3      = legendList(this, "cb3",  {6840, 2640, 615, 360},   cellList, cells, cb3Name);
    lblRep8  = answer(this, "lblRep8",  u"B"_s,           {7560, 2640, 180, 285},   answerLetter);
    lblRep11 = answer(this, "lblRep11", u"duplication"_s, {10320, 2880, 1065, 240}, answerWord);
    // Starts where cb2 ends, at 2640 + 360 = 3000, and is nearly centred under it, which ties the
    // list to its moment.
    auto *Image9  = new Picture(this, "Image9",  {6240, 3000, 165, 705}, arrowDown());
    auto *Image10 = new Picture(this, "Image10", {7080, 3000, 165, 705}, arrowDown());
    new Label(this, {.name = "Label9",  .text = label9Text,         .box = {10200, 3240, 2655, 255}, .font = small});
    new Label(this, {.name = "Label8",  .text = u"du programme"_s, .box = {12600, 3240, 1455, 255}, .font = sentence});
    new Label(this, {.name = "Label10", .text = u"génétique."_s,   .box = {10200, 3600, 1455, 255}, .font = small});
    lblRep1  = answer(this, "lblRep1",  interphase,       {11040, 4440, 1005, 240}, answerWord);
    // This colour sample is what cb9 asks about, so its fill and the ninth entry of expected
    // belong together; the same holds for Shape4 and cb10.
    auto *Shape3 = new Shape(this, {.name = "Shape3", .box = {9960, 4560, 615, 495}, .fill = interphaseGreen});
    cb9      = legendList(this, "cb9",  {10680, 4680, 1815, 315}, list, phases, cb9Name);
    // The lists cb1 and cb4 sit below the graph, so their arrows point up: this one ends at 5400 +
    // 705 = 6105, just above cb1 at 6120.
    auto *Image7 = new Picture(this, "Image7", {4680, 5400, 165, 705}, arrowUp());
    auto *Image8 = new Picture(this, "Image8", {7440, 5400, 165, 705}, arrowUp());
    lblRep2  = answer(this, "lblRep2",  division,         {10680, 5400, 1695, 240}, answerWord);
    auto *Shape4 = new Shape(this, {.name = "Shape4", .box = {9960, 5520, 615, 495}, .fill = divisionGreen});
    cb10     = legendList(this, "cb10", {10680, 5640, 1815, 315}, list, phases, cb10Name);
    lblRep9  = answer(this, "lblRep9",  u"A"_s,           {4320, 6120, 180, 285},   answerLetter);
    cb1      = legendList(this, "cb1",  {4560, 6120, 615, 360},   cellList, cells, cb1Name);
    lblRep10 = answer(this, "lblRep10", u"C"_s,           {7080, 6120, 180, 285},   answerLetter);
    cb4      = legendList(this, "cb4",  {7320, 6120, 615, 360},   cellList, cells, cb4Name);
    lblRep3  = answer(this, "lblRep3",  longSingle,       {5880, 6720, 5640, 240},  answerWord);
    // The picture numbers do not follow the letters: A to D are Image3, Image6, Image5 and Image4.
    // Swapping two drawings would also mean swapping their entries in expected.
    auto *Image3 = new Picture(this, "Image3", {3960, 6960, 1995, 1485}, cellA());
    new Label(this, {.name = "Label2", .text = u"A"_s, .box = {5760, 6960, 210, 330}, .font = letter});
    cb5      = legendList(this, "cb5",  {6120, 7080, 4875, 315},  list, aspects, cb5Name);
    new Label(this, {.name = "Label3", .text = u"B"_s, .box = {12480, 7320, 210, 330}, .font = letter});
    auto *Image6 = new Picture(this, "Image6", {12480, 7320, 1995, 1485}, cellB());
    lblRep4  = answer(this, "lblRep4",  shortDouble,      {6720, 7680, 5730, 240},  answerWord);
    // Ends at 7590 + 4875 = 12465, 15 short of the picture of cell B at 12480; a wider box has to
    // start further left.
    cb6      = legendList(this, "cb6",  {7590, 8040, 4875, 315},  list, aspects, cb6Name);
    lblRep5  = answer(this, "lblRep5",  shortSingle,      {6000, 8640, 5700, 240},  answerWord);
    auto *Image5 = new Picture(this, "Image5", {3960, 8760, 1995, 1485}, cellC());
    new Label(this, {.name = "Label4", .text = u"C"_s, .box = {5760, 8760, 210, 330}, .font = letter});
    cb7      = legendList(this, "cb7",  {6120, 9000, 4875, 315},  list, aspects, cb7Name);
    new Label(this, {.name = "Label5", .text = u"D"_s, .box = {12480, 9240, 210, 330}, .font = letter});
    auto *Image4 = new Picture(this, "Image4", {12480, 9240, 1995, 1485}, cellD());
    lblRep6  = answer(this, "lblRep6",  longDouble,       {6720, 9600, 5670, 240},  answerWord);
    cb8      = legendList(this, "cb8",  {7590, 9960, 4875, 315},  list, aspects, cb8Name);
    // clang-format on

    setAccessibleText(Image2, u"Graphique : masse de matériel chromosomique par cellule au cours du temps"_s);
    // The arrows are named by moment, not by picture number: from left to right they are Image7,
    // Image9, Image10 and Image8.
    setAccessibleText(Image7, u"Flèche du premier moment"_s);
    setAccessibleText(Image9, u"Flèche du deuxième moment"_s);
    setAccessibleText(Image10, u"Flèche du troisième moment"_s);
    setAccessibleText(Image8, u"Flèche du quatrième moment"_s);
    setAccessibleText(Shape3, u"Couleur vert foncé de la légende"_s);
    setAccessibleText(Shape4, u"Couleur vert clair de la légende"_s);
    setAccessibleText(Image3, u"Cellule A"_s);
    setAccessibleText(Image6, u"Cellule B"_s);
    setAccessibleText(Image5, u"Cellule C"_s);
    setAccessibleText(Image4, u"Cellule D"_s);

    // The keyboard takes the lists in the order of their numbers, which the questions follow,
    // rather than in the order of the design.
    const auto ordered = lists();
    // Chains neighbours in pairs, cb1 to cb2, then cb2 to cb3, hence the start at 1. It has to run
    // after the lists are created, as it needs the widgets themselves.
    for (size_t i = 1; i < ordered.size(); ++i)
        setTabOrder(ordered[i - 1], ordered[i]);
    // Named explicitly because cb11, not cb1, is the first list created.
    setInitialFocus(cb1);
}

// Goes through lists() so that the lists locked are the very ones validate() reads.
void Exercice9::lockInputs()
{
    for (ComboList *list : lists())
        list->setEnabled(false);
}

bool Exercice9::validate()
{
    QStringList texts;
    // currentText() gives a typed text as well as a chosen item. The order of lists() matters
    // here: two lists exchanged there would each be compared with the other's answer.
    for (ComboList *list : lists())
        texts << list->currentText();
    return exercice9Right(texts);
}

// All eleven answers, beside right and wrong ones alike; the pupil's answers stay.
void Exercice9::showCorrection()
{
    // The labels have places of their own beside or above the lists, so nothing has to be moved or
    // cleared first.
    for (Label *answer : answers())
        answer->show();
}
