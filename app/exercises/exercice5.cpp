/*
 * Places two karyotype drawings above a French text with seven gaps, each filled by an editable
 * list, and checks what the pupil put in them. The constructor hands the frame's layout to
 * ExerciseWindow, then adds the pictures, the labels, the hidden red correction and the lists. On
 * checking, validate gathers the texts of the lists in sentence order and exercice5Right compares
 * them with the expected ones. The drawings, the expected texts and the correction each state the
 * answers on their own, so they must change together.
 */
#include "exercises/exercice5.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "figures/karyotype.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

// Given to lblRep when it is made and again in showCorrection. Its words must agree with expected
// below: a man for A, a woman for B, 46 chromosomes, 22 pairs + XY, 22 pairs + XX.
const QString correctionText =
        u"Le caryotype A est celui d'un homme. Le caryotype B est celui d'une femme. Dans "
        u"l'espèce humaine, il y a 46 chromosomes. La différence entre les deux caryotypes porte "
        u"sur la paire de chromosomes sexuels : L'homme possède 22 paires de chromosomes + XY, la "
        u"femme possède 22 paires de chromosomes + XX."_s;

// Runs as an argument of the base constructor, before the members of Exercice5 are set, so it is a
// free function that touches no window. Fields left out, such as bandBox and rule, keep what
// FrameDesign gives them.
FrameDesign design()
{
    FrameDesign d;
    d.number = 5;
    d.heading = u"Caryotypes humains"_s;
    d.titleBox = {5475, 600, 4305, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 495};
    d.questionBox = {360, 6360, 1755, 240};
    d.question = u"Complète le texte."_s;
    d.contentFrame = "Shape1";
    // Boxes are x, y, width and height in twips, 15 to the pixel. This one ends at 1680 + 9255 =
    // 10935, below the lower edge of the correction's frame at 9360 + 1215 = 10575.
    d.contentBox = {3000, 1680, 12015, 9255};
    d.correctionKeepsMessage = true;
    return d;
}

// cb1 and cb2 offer the same two persons, cb5 and cb7 the same two pairs, so the item that is
// right in one list is wrong in its partner.
const QStringList persons = {u"d'un homme"_s, u"d'une femme"_s};
const QStringList sexPairs = {u"XX"_s, u"XY"_s};

// The parts of the sentence too long for the table.
const QString label4Text = u"Le caryotype A est celui "_s;
// Starts with the full stop of the sentence before it, since that sentence closes on the gap of
// cb1.
const QString label5Text = u". Le caryotype B est celui "_s;
const QString label6Text = u"Dans l'espèce humaine, il y a "_s;
const QString label7Text = u". La différence entre les deux caryotypes"_s;
const QString label8Text = u"porte sur la paire de chromosomes sexuels : L'homme possède "_s;
const QString label11Text = u", la femme possède "_s;
// One label for the woman's clause; in the man's, the same words are cut into Label9 and Label10,
// because they run over the end of a row.
const QString label12Text = u"paires de chromosomes + "_s;

// A list of the sentence: editable, navy Arial 9 bold.
ComboList *gapList(QWidget *parent, const char *name, const Twips &box, const QStringList &items,
                   const QString &accessibleName, const QString &accessibleDescription)
{
    // The named initialisers must keep the order in which the fields are declared, or C++20
    // refuses them.
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = arial(9, Bold),
                          .items = items,
                          .editable = true,
                          .color = QColor(0x00, 0x00, 0x80),
                          .accessibleName = accessibleName,
                          .accessibleDescription = accessibleDescription});
}

// What a screen reader says of each list: what it asks, then the words around its gap.
const QString cb1Name = u"Liste 1 : la personne du caryotype A"_s;
const QString cb1Description = u"Le caryotype A est celui …"_s;
const QString cb2Name = u"Liste 2 : la personne du caryotype B"_s;
const QString cb2Description = u"Le caryotype B est celui …"_s;
const QString cb3Name = u"Liste 3 : le nombre de chromosomes"_s;
const QString cb3Description = u"Dans l'espèce humaine, il y a …"_s;
const QString cb4Name = u"Liste 4 : les paires de chromosomes de l'homme"_s;
const QString cb4Description = u"L'homme possède … paires de chromosomes"_s;
const QString cb5Name = u"Liste 5 : les chromosomes sexuels de l'homme"_s;
// The phrase holds two gaps; this list fills the last one, after the plus sign, as cb7 does in the
// woman's clause.
const QString cb5Description = u"L'homme possède … paires de chromosomes + …"_s;
const QString cb6Name = u"Liste 6 : les paires de chromosomes de la femme"_s;
const QString cb6Description = u"La femme possède … paires de chromosomes"_s;
const QString cb7Name = u"Liste 7 : les chromosomes sexuels de la femme"_s;
const QString cb7Description = u"La femme possède … paires de chromosomes + …"_s;

// The expected texts of cb1 to cb7.
const QStringList expected = {
        u"d'un homme"_s, u"d'une femme"_s, u"46 chromosomes"_s, u"22"_s, u"XY"_s, u"22"_s, u"XX"_s,
};

} // namespace

// Compares by position: the first text, from cb1, with "d'un homme", and so on to the seventh,
// from cb7, with "XX". It takes plain strings, so the check needs no window.
bool exercice5Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice5::Exercice5()
    : ExerciseWindow("Exercice5", design())
{
    // The man's karyotype shows, after the 22 pairs, a small Y then an X; the letters A
    // and B lie over the lower left corners of the drawings.
    const KaryotypeSpec man = {.makeUp = u"46,YX"_s, .lowerLeftFree = 0.1};
    const KaryotypeSpec woman = {.makeUp = u"46,XX"_s, .lowerLeftFree = 0.1};
    // clang-format off
    auto *Image1 = new Picture(this, "Image1", {3960, 2040, 4665, 4215}, karyotypeDrawing(man));
    // A is the man and B the woman: exchanging the two drawings would make the expected texts of
    // cb1 and cb2 wrong.
    auto *Image3 = new Picture(this, "Image3", {9000, 2040, 4665, 4215}, karyotypeDrawing(woman));
    // clang-format on
    setAccessibleText(Image1, u"Caryotype A"_s);
    // The accessible texts give the letters alone; naming the man or the woman here would give
    // away cb1 and cb2.
    setAccessibleText(Image3, u"Caryotype B"_s);

    const QColor brown(0x80, 0x40, 0x40);
    const QColor red(0xd6, 0x10, 0x10);
    const QFont letter = arial(21.75, Bold);
    const QFont text = arial(9.75, Bold);
    const QFont point = arial(12, Bold); // its box is a little taller than designed, so that the point fits
    const Qt::Alignment centred = Qt::AlignHCenter;
    // clang-format off
    new Label(this, {.name = "Label2", .text = u"A"_s, .box = {4080, 5760, 315, 510}, .font = letter, .color = brown, .align = centred});
    new Label(this, {.name = "Label3", .text = u"B"_s, .box = {9120, 5760, 315, 510}, .font = letter, .color = brown, .align = centred});
    // clang-format on

    // The sentence, cut at each gap.
    // clang-format off
    new Label(this, {.name = "Label4",  .text = label4Text,          .box = {3960, 6720, 2340, 240}, .font = text});
    // The rows lie 600 twips apart. On this first one cb1 spans 6360 to 7860 and Label5 starts at
    // 7920, so a wider list means moving what follows it on the row.
    new Label(this, {.name = "Label5",  .text = label5Text,          .box = {7920, 6720, 2460, 240}, .font = text});
    new Label(this, {.name = "Label6",  .text = label6Text,          .box = {3960, 7320, 2850, 240}, .font = text});
    new Label(this, {.name = "Label7",  .text = label7Text,          .box = {8880, 7320, 3885, 240}, .font = text});
    new Label(this, {.name = "Label8",  .text = label8Text,          .box = {3960, 7920, 6060, 240}, .font = text});
    new Label(this, {.name = "Label9",  .text = u"paires de"_s,      .box = {10920, 7920, 885, 240}, .font = text});
    new Label(this, {.name = "Label10", .text = u"chromosomes + "_s, .box = {3960, 8520, 1560, 240}, .font = text});
    new Label(this, {.name = "Label11", .text = label11Text,         .box = {6360, 8520, 1920, 240}, .font = text});
    new Label(this, {.name = "Label12", .text = label12Text,         .box = {9120, 8520, 2505, 240}, .font = text});
    new Label(this, {.name = "Label13", .text = u"."_s,              .box = {12480, 8520, 255, 270}, .font = point});

    // Made before lblRep, because Qt stacks later siblings on top and the frame must not cover the
    // text.
    cadreRep = new Shape(this, {.name = "cadreRep", .box = {3960, 9360, 9855, 1215}, .border = red, .hidden = true});
    lblRep = new Label(this, {.name = "lblRep", .text = correctionText, .box = {4200, 9480, 9645, 960}, .font = text, .color = red, .hidden = true});
    // clang-format on

    // The lists are filled when the window opens, in this order, nothing chosen; cb1 and cb2
    // are a little wider than designed, so that a chosen item shows whole in their fields.
    const QStringList chromosomes = numberedItems(46, u" chromosomes"_s);
    // Bare numbers, as the words after these gaps stand in the labels. The items of cb3 carry
    // their word themselves, which is why expected has "46 chromosomes" but plain "22".
    const QStringList pairs = numberedItems(23);
    // clang-format off
    cb1 = gapList(this, "cb1", {6360, 6720, 1500, 345},  persons,     cb1Name, cb1Description);
    // Qt's default tab order follows creation, so making the lists from cb1 to cb7 lets the Tab
    // key follow the sentence.
    cb2 = gapList(this, "cb2", {10440, 6720, 1500, 345}, persons,     cb2Name, cb2Description);
    cb3 = gapList(this, "cb3", {6840, 7320, 1935, 345},  chromosomes, cb3Name, cb3Description);
    cb4 = gapList(this, "cb4", {10080, 7920, 735, 345},  pairs,       cb4Name, cb4Description);
    cb5 = gapList(this, "cb5", {5520, 8520, 735, 345},   sexPairs,    cb5Name, cb5Description);
    cb6 = gapList(this, "cb6", {8280, 8520, 735, 345},   pairs,       cb6Name, cb6Description);
    cb7 = gapList(this, "cb7", {11640, 8520, 855, 345},  sexPairs,    cb7Name, cb7Description);
    // clang-format on
}

// Disabling a list keeps its text, so validate can still read the same answers afterwards.
void Exercice5::lockInputs()
{
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb7})
        list->setEnabled(false);
}

bool Exercice5::validate()
{
    QStringList texts;
    // The order must be that of expected: with cb5 and cb7 exchanged, a pupil's correct XY and XX
    // would be compared with XX and XY and refused.
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb7})
        texts << list->currentText();
    return exercice5Right(texts);
}

// Leaves the lists as they are, so the pupil's own text can be compared with the solution below
// it.
void Exercice5::showCorrection()
{
    lblRep->setText(correctionText);
    lblRep->show();
    cadreRep->show();
}
