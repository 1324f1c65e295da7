#include "exercises/exercice1.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "framework/answers.h"


namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 1;
    d.heading = QStringLiteral("Hérédité et caractères d'un individu");
    d.background = QColor(0xff, 0xff, 0xfd);
    d.numberLabel = "Label7";
    d.numberBox = {240, 240, 1185, 285};
    d.band = "Shape13";
    d.bandFill = QColor(0xcb, 0x43, 0x21);
    d.title = "Label2";
    d.titleBox = {3930, 600, 7395, 510};
    d.titleColor = QColor(0xef, 0xee, 0xe7);
    d.rule = "Line19";
    d.bonBox = {240, 3600, 450, 405};
    d.fauxBox = {2280, 3480, 435, 435};
    d.messageBackground = "Shape2";
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6240, 2415, 1455};
    d.questionBox = {360, 6360, 2235, 1275};
    d.question = QStringLiteral("Observe bien la transmission des caractères au sein de cette famille et complète le texte.");
    d.contentFrame = "Shape1";
    return d;
}

const QStringList earsItems = {QStringLiteral("des oreilles de son père"), QStringLiteral("des oreilles de sa mère")};
const QStringList noseItems = {QStringLiteral("du nez de son père"), QStringLiteral("du nez de sa mère")};
const QStringList traitItems = {QStringLiteral("caractères individuels"), QStringLiteral("caractères héréditaires")};

const QStringList expected = {
    QStringLiteral("des oreilles de son père"),
    QStringLiteral("du nez de sa mère"),
    QStringLiteral("caractères héréditaires"),
};

} // namespace

bool exercice1Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice1::Exercice1()
    : ExerciseWindow("Exercice1", design())
{
    const QFont text = arial(9.75, Bold);
    const QColor red(0xd6, 0x10, 0x10);

    Image8    = new Picture(this, {.name = "Image8", .source = asset("pere.svg"), .box = {3600, 2160, 2745, 3045}, .accessibleName = QStringLiteral("Portrait du père")});
    Image9    = new Picture(this, {.name = "Image9", .source = asset("mere.svg"), .box = {7320, 2160, 2745, 3045}, .accessibleName = QStringLiteral("Portrait de la mère")});
    Line18    = new Line(this, {.name = "Line18", .x1 = 8640, .y1 = 5040, .x2 = 8640, .y2 = 5640, .width = 3});
    Line17    = new Line(this, {.name = "Line17", .x1 = 4920, .y1 = 5160, .x2 = 4920, .y2 = 5640, .width = 3});
    Line16    = new Line(this, {.name = "Line16", .x1 = 8640, .y1 = 5640, .x2 = 4920, .y2 = 5640, .width = 3});
    Line15    = new Line(this, {.name = "Line15", .x1 = 6720, .y1 = 5640, .x2 = 6720, .y2 = 6120, .width = 3});
    Label4    = new Label(this, {.name = "Label4", .text = QStringLiteral("Dans cette famille, le fils a hérité  :"), .box = {10440, 5520, 3315, 240}, .font = text, .autoSize = true});
    cb1       = new ComboList(this, {.name = "cb1", .box = {10680, 5880, 2775, 360}, .font = text, .items = earsItems, .editable = true, .accessibleName = QStringLiteral("Liste 1 : les oreilles du fils"), .accessibleDescription = QStringLiteral("Dans cette famille, le fils a hérité : … (ses oreilles)")});
    imgPhoto3 = new Picture(this, {.name = "imgPhoto3", .source = asset("fils.svg"), .box = {5520, 6120, 2505, 2685}, .accessibleName = QStringLiteral("Portrait du fils")});
    cb2       = new ComboList(this, {.name = "cb2", .box = {10680, 6360, 2775, 360}, .font = text, .items = noseItems, .editable = true, .accessibleName = QStringLiteral("Liste 2 : le nez du fils"), .accessibleDescription = QStringLiteral("Dans cette famille, le fils a hérité : … (son nez)")});
    Label5    = new Label(this, {.name = "Label5", .text = QStringLiteral("C'est ce que l'on appelle des :"), .box = {10560, 6960, 2850, 240}, .font = text, .autoSize = true});
    cb3       = new ComboList(this, {.name = "cb3", .box = {10680, 7320, 2775, 360}, .font = text, .items = traitItems, .editable = true, .accessibleName = QStringLiteral("Liste 3 : le nom de ces caractères"), .accessibleDescription = QStringLiteral("C'est ce que l'on appelle des : …")});
    cadreRep  = new Shape(this, {.name = "cadreRep", .kind = ShapeKind::Rectangle, .box = {9000, 8400, 5655, 975}, .border = QColor(0xc0, 0x00, 0x00), .hidden = true});
    lblRep    = new Label(this, {.name = "lblRep", .text = QStringLiteral("Le fils a hérité des oreilles de son père et du nez de sa mère. Ce sont des caractères héréditaires, transmis de génération en génération."), .box = {9240, 8520, 5445, 825}, .font = text, .color = red, .hidden = true});
    Label1    = new Label(this, {.name = "Label1", .text = QStringLiteral("Portraits de famille"), .box = {3810, 9240, 4485, 630}, .font = arial(27.75, Underline), .align = Qt::AlignHCenter, .autoSize = true});

    keepAboveFrame(cadreRep);
    keepAboveFrame(lblRep);
    setInitialFocus(cb1);
}

void Exercice1::lockInputs()
{
    cb1->setEnabled(false);
    cb2->setEnabled(false);
    cb3->setEnabled(false);
}

bool Exercice1::validate()
{
    return exercice1Right({cb1->currentText(), cb2->currentText(), cb3->currentText()});
}

void Exercice1::showCorrection()
{
    lblRep->show();
    cadreRep->show();
}
