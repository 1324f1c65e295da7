#include "exercises/exercice5.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "framework/answers.h"
#include "figures/karyotype.h"

namespace {

const QString correctionText = QStringLiteral(
    "Le caryotype A est celui d'un homme. Le caryotype B est celui d'une femme. Dans l'espèce humaine, "
    "il y a 46 chromosomes. La différence entre les deux caryotypes porte sur la paire de chromosomes "
    "sexuels : L'homme possède 22 paires de chromosomes + XY, la femme possède 22 paires de "
    "chromosomes + XX.");

FrameDesign design()
{
    FrameDesign d;
    d.number = 5;
    d.heading = QStringLiteral("Caryotypes humains");
    d.titleBox = {5475, 600, 4305, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 495};
    d.questionBox = {360, 6360, 1755, 240};
    d.question = QStringLiteral("Complète le texte.");
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 9255};
    d.correctionKeepsMessage = true;
    return d;
}

const QStringList persons = {QStringLiteral("d'un homme"), QStringLiteral("d'une femme")};
const QStringList sexPairs = {QStringLiteral("XX"), QStringLiteral("XY")};

} // namespace

bool exercice5Right(const QStringList &texts)
{
    static const QStringList expected = {QStringLiteral("d'un homme"), QStringLiteral("d'une femme"), QStringLiteral("46 chromosomes"),
                                 QStringLiteral("22"), QStringLiteral("XY"), QStringLiteral("22"), QStringLiteral("XX")};
    return allAnswersRight(texts, expected);
}

Exercice5::Exercice5()
    : ExerciseWindow("Exercice5", design())
{
    // The man's karyotype shows, after the 22 pairs, a small Y then an X; the letters A
    // and B lie over the lower left corners of the drawings.
    auto *Image1 = new Picture(this, "Image1", {3960, 2040, 4665, 4215}, karyotypeDrawing({.makeUp = QStringLiteral("46,YX"), .lowerLeftFree = 0.1}));
    auto *Image3 = new Picture(this, "Image3", {9000, 2040, 4665, 4215}, karyotypeDrawing({.makeUp = QStringLiteral("46,XX"), .lowerLeftFree = 0.1}));
    setAccessibleText(Image1, QStringLiteral("Caryotype A"));
    setAccessibleText(Image3, QStringLiteral("Caryotype B"));

    const QColor brown(0x80, 0x40, 0x40);
    const QFont letter = arial(21.75, Bold);
    const QFont text = arial(9.75, Bold);
    new Label(this, {.name = "Label2",  .text = QStringLiteral("A"), .box = {4080, 5760, 315, 510}, .font = letter, .color = brown, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label3",  .text = QStringLiteral("B"), .box = {9120, 5760, 315, 510}, .font = letter, .color = brown, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label4",  .text = QStringLiteral("Le caryotype A est celui "), .box = {3960, 6720, 2340, 240}, .font = text});
    new Label(this, {.name = "Label5",  .text = QStringLiteral(". Le caryotype B est celui "), .box = {7920, 6720, 2460, 240}, .font = text});
    new Label(this, {.name = "Label6",  .text = QStringLiteral("Dans l'espèce humaine, il y a "), .box = {3960, 7320, 2850, 240}, .font = text});
    new Label(this, {.name = "Label7",  .text = QStringLiteral(". La différence entre les deux caryotypes"), .box = {8880, 7320, 3885, 240}, .font = text});
    new Label(this, {.name = "Label8",  .text = QStringLiteral("porte sur la paire de chromosomes sexuels : L'homme possède "), .box = {3960, 7920, 6060, 240}, .font = text});
    new Label(this, {.name = "Label9",  .text = QStringLiteral("paires de"), .box = {10920, 7920, 885, 240}, .font = text});
    new Label(this, {.name = "Label10", .text = QStringLiteral("chromosomes + "), .box = {3960, 8520, 1560, 240}, .font = text});
    new Label(this, {.name = "Label11", .text = QStringLiteral(", la femme possède "), .box = {6360, 8520, 1920, 240}, .font = text});
    new Label(this, {.name = "Label12", .text = QStringLiteral("paires de chromosomes + "), .box = {9120, 8520, 2505, 240}, .font = text});
    new Label(this, {.name = "Label13", .text = QStringLiteral("."), .box = {12480, 8520, 255, 270}, .font = arial(12, Bold)}); // a little taller than designed: the point fits

    const QColor red(0xd6, 0x10, 0x10);
    cadreRep = new Shape(this, {.name = "cadreRep", .kind = ShapeKind::Rectangle, .box = {3960, 9360, 9855, 1215}, .border = red, .hidden = true});
    lblRep = new Label(this, {.name = "lblRep", .text = correctionText, .box = {4200, 9480, 9645, 960}, .font = text, .color = red, .hidden = true});

    // The lists are filled when the window opens, in this order, nothing chosen; cb1 and cb2
    // are a little wider than designed, so that a chosen item shows whole in their fields.
    const QColor navy(0x00, 0x00, 0x80);
    const QFont listFont = arial(9, Bold);
    cb1 = new ComboList(this, {.name = "cb1", .box = {6360, 6720, 1500, 345},  .font = listFont, .items = persons, .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 1 : la personne du caryotype A"), .accessibleDescription = QStringLiteral("Le caryotype A est celui …")});
    cb2 = new ComboList(this, {.name = "cb2", .box = {10440, 6720, 1500, 345}, .font = listFont, .items = persons, .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 2 : la personne du caryotype B"), .accessibleDescription = QStringLiteral("Le caryotype B est celui …")});
    cb3 = new ComboList(this, {.name = "cb3", .box = {6840, 7320, 1935, 345},  .font = listFont, .items = numberedItems(46, QStringLiteral(" chromosomes")), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 3 : le nombre de chromosomes"), .accessibleDescription = QStringLiteral("Dans l'espèce humaine, il y a …")});
    cb4 = new ComboList(this, {.name = "cb4", .box = {10080, 7920, 735, 345},  .font = listFont, .items = numberedItems(23), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 4 : les paires de chromosomes de l'homme"), .accessibleDescription = QStringLiteral("L'homme possède … paires de chromosomes")});
    cb5 = new ComboList(this, {.name = "cb5", .box = {5520, 8520, 735, 345},   .font = listFont, .items = sexPairs, .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 5 : les chromosomes sexuels de l'homme"), .accessibleDescription = QStringLiteral("L'homme possède 22 paires de chromosomes + …")});
    cb6 = new ComboList(this, {.name = "cb6", .box = {8280, 8520, 735, 345},   .font = listFont, .items = numberedItems(23), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 6 : les paires de chromosomes de la femme"), .accessibleDescription = QStringLiteral("La femme possède … paires de chromosomes")});
    cb7 = new ComboList(this, {.name = "cb7", .box = {11640, 8520, 855, 345},  .font = listFont, .items = sexPairs, .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 7 : les chromosomes sexuels de la femme"), .accessibleDescription = QStringLiteral("La femme possède 22 paires de chromosomes + …")});
}

void Exercice5::lockInputs()
{
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb7})
        list->setEnabled(false);
}

bool Exercice5::validate()
{
    QStringList texts;
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6, cb7})
        texts << list->currentText();
    return exercice5Right(texts);
}

void Exercice5::showCorrection()
{
    lblRep->setText(correctionText);
    lblRep->show();
    cadreRep->show();
}
