#include "exercises/exercice6.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"
#include "framework/answers.h"
#include "figures/karyotype.h"

namespace {

// With its leading space, as the window has always shown it.
const QString correctionText = QStringLiteral(
    " Ce caryotype est celui d'un individu de sexe féminin. L'anomalie chromosomique observable "
    "est une trisomie 21, il y a 3 chromosomes 21 au lieu de 2.");

FrameDesign design()
{
    FrameDesign d;
    d.number = 6;
    d.heading = QStringLiteral("Anomalie chromosomique");
    d.titleBox = {4890, 600, 5475, 510};
    d.abandonBox = {14520, 120, 390, 405};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2295, 495};
    d.questionLabel = "Label2";
    d.questionFont = arial(9, Bold);
    d.questionBox = {360, 6360, 1575, 255};
    d.question = QStringLiteral("Complète le texte.");
    d.contentFrame = "Shape1";
    d.contentBox = {3000, 1680, 12015, 10095};       // reaches below the window
    return d;
}

const QStringList pictureNames = {QStringLiteral("stéréotype"), QStringLiteral("prototype"), QStringLiteral("caryotype")};
const QStringList sexes = {QStringLiteral("féminin"), QStringLiteral("masculin"), QStringLiteral("inconnu")};

} // namespace

bool exercice6Right(const QStringList &texts)
{
    static const QStringList expected = {QStringLiteral("caryotype"), QStringLiteral("féminin"), QStringLiteral("21"),
                                 QStringLiteral("3"), QStringLiteral("21"), QStringLiteral("2")};
    return allAnswersRight(texts, expected);
}

Exercice6::Exercice6()
    : ExerciseWindow("Exercice6", design())
{
    contentFrame->setFillColor(Qt::white);
    // A help face that has never had anything behind it.
    new Picture(this, {.name = "Image2", .source = asset(QStringLiteral("aide.svg")), .box = {14040, 120, 390, 405}});

    const QColor red(0xd6, 0x10, 0x10);
    cadreRep = new Shape(this, {.name = "cadreRep", .kind = ShapeKind::Rectangle, .box = {11760, 6120, 2895, 1695}, .border = red, .hidden = true});
    lblRep = new Label(this, {.name = "lblRep", .text = correctionText, .box = {11880, 6240, 2655, 1455}, .font = arial(9.75, Bold), .color = red, .hidden = true});

    // The figure and its text, on a white borderless frame; places relative to it. A few
    // labels are a little wider than designed, so that each keeps its text on one line.
    auto *frame1 = new Panel(this, {.name = "frame1", .box = {6720, 2280, 4335, 8055}, .background = Qt::white});
    auto *Image3 = new Picture(frame1, "Image3", {240, 240, 3915, 3705}, karyotypeDrawing({.makeUp = QStringLiteral("47,XX,+21"), .scaleBar = true}));
    setAccessibleText(Image3, QStringLiteral("Les chromosomes d'une cellule, rangés par paires"));

    const QFont text = arial(12, Bold);
    new Label(frame1, {.name = "Label2Exo8",  .text = QStringLiteral("Ce"), .box = {120, 4440, 315, 285}, .font = text});
    new Label(frame1, {.name = "Label9Exo7",  .text = QStringLiteral("est celui d'un"), .box = {2160, 4440, 1560, 285}, .font = text});
    new Label(frame1, {.name = "Label3Exo8",  .text = QStringLiteral("individu de sexe"), .box = {120, 4920, 1890, 285}, .font = text});
    new Label(frame1, {.name = "Label5Exo8",  .text = QStringLiteral("."), .box = {3840, 4920, 90, 285}, .font = text});
    new Label(frame1, {.name = "Label4Exo8",  .text = QStringLiteral("L'anomalie chromosomique"), .box = {120, 5520, 3180, 285}, .font = text});
    new Label(frame1, {.name = "Label10Exo8", .text = QStringLiteral("observable est une trisomie"), .box = {120, 6000, 3195, 285}, .font = text});
    new Label(frame1, {.name = "Label11Exo8", .text = QStringLiteral(","), .box = {3960, 6000, 90, 285}, .font = text});
    new Label(frame1, {.name = "Label6Exo8",  .text = QStringLiteral("il y a"), .box = {120, 6480, 570, 285}, .font = text});
    new Label(frame1, {.name = "Label7Exo8",  .text = QStringLiteral("chromosomes"), .box = {1440, 6480, 1650, 285}, .font = text});
    new Label(frame1, {.name = "Label8Exo8",  .text = QStringLiteral("au lieu de "), .box = {120, 7080, 1155, 285}, .font = text});
    new Label(frame1, {.name = "Label12Exo8", .text = QStringLiteral("."), .box = {1920, 7080, 90, 285}, .font = text});

    // Filled when the window opens, in this order, nothing chosen.
    const QColor navy(0x00, 0x00, 0x80);
    const QFont listFont = arial(9.75, Bold);
    cb1 = new ComboList(frame1, {.name = "cb1", .box = {600, 4440, 1455, 360},  .font = listFont, .items = pictureNames, .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 1 : le nom de la figure"), .accessibleDescription = QStringLiteral("Ce … est celui d'un individu de sexe …")});
    cb2 = new ComboList(frame1, {.name = "cb2", .box = {2280, 4920, 1455, 360}, .font = listFont, .items = sexes, .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 2 : le sexe de l'individu"), .accessibleDescription = QStringLiteral("… est celui d'un individu de sexe …")});
    cb3 = new ComboList(frame1, {.name = "cb3", .box = {3360, 6000, 615, 360},  .font = listFont, .items = numberedItems(23), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 3 : le numéro de la trisomie"), .accessibleDescription = QStringLiteral("L'anomalie chromosomique observable est une trisomie …")});
    cb4 = new ComboList(frame1, {.name = "cb4", .box = {720, 6480, 615, 360},   .font = listFont, .items = numberedItems(23), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 4 : le nombre de chromosomes"), .accessibleDescription = QStringLiteral("Il y a … chromosomes … au lieu de …")});
    cb5 = new ComboList(frame1, {.name = "cb5", .box = {3240, 6480, 615, 360},  .font = listFont, .items = numberedItems(23), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 5 : le numéro de ces chromosomes"), .accessibleDescription = QStringLiteral("Il y a … chromosomes … au lieu de …")});
    cb6 = new ComboList(frame1, {.name = "cb6", .box = {1320, 7080, 615, 360},  .font = listFont, .items = numberedItems(23), .editable = true, .color = navy, .accessibleName = QStringLiteral("Liste 6 : le nombre habituel de ces chromosomes"), .accessibleDescription = QStringLiteral("Il y a … chromosomes … au lieu de …")});
}

void Exercice6::lockInputs()
{
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6})
        list->setEnabled(false);
}

bool Exercice6::validate()
{
    QStringList texts;
    for (ComboList *list : {cb1, cb2, cb3, cb4, cb5, cb6})
        texts << list->currentText();
    return exercice6Right(texts);
}

void Exercice6::showCorrection()
{
    lblRep->setText(correctionText);
    lblRep->show();
    cadreRep->show();
}
