#include "exercises/exercice1.h"

#include "controls/fonts.h"
#include "controls/inputs.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 1;
    d.heading = u"Hérédité et caractères d'un individu"_s;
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
    d.question = u"Observe bien la transmission des caractères au sein de cette famille et complète le texte."_s;
    d.contentFrame = "Shape1";
    return d;
}

const QStringList earsItems = {u"des oreilles de son père"_s, u"des oreilles de sa mère"_s};
const QStringList noseItems = {u"du nez de son père"_s, u"du nez de sa mère"_s};
const QStringList traitItems = {u"caractères individuels"_s, u"caractères héréditaires"_s};

// The texts too long for the table.
const QString image8Name = u"Portrait du père"_s;
const QString image9Name = u"Portrait de la mère"_s;
const QString imgPhoto3Name = u"Portrait du fils"_s;
const QString label4Text = u"Dans cette famille, le fils a hérité  :"_s;
const QString label5Text = u"C'est ce que l'on appelle des :"_s;
const QString label1Text = u"Portraits de famille"_s;
const QString lblRepText = u"Le fils a hérité des oreilles de son père et du nez de sa mère. Ce sont des caractères "
                           u"héréditaires, transmis de génération en génération."_s;

// A list of the text: editable, in the text's own font.
ComboList *textList(QWidget *parent, const char *name, const Twips &box, const QStringList &items,
                    const QString &accessibleName, const QString &accessibleDescription)
{
    return new ComboList(parent,
                         {.name = name,
                          .box = box,
                          .font = arial(9.75, Bold),
                          .items = items,
                          .editable = true,
                          .accessibleName = accessibleName,
                          .accessibleDescription = accessibleDescription});
}

// What a screen reader says of each list: what it asks, then the words round its gap.
const QString cb1Name = u"Liste 1 : les oreilles du fils"_s;
const QString cb1Description = u"Dans cette famille, le fils a hérité : … (ses oreilles)"_s;
const QString cb2Name = u"Liste 2 : le nez du fils"_s;
const QString cb2Description = u"Dans cette famille, le fils a hérité : … (son nez)"_s;
const QString cb3Name = u"Liste 3 : le nom de ces caractères"_s;
const QString cb3Description = u"C'est ce que l'on appelle des : …"_s;

// The expected texts of cb1 to cb3.
const QStringList expected = {u"des oreilles de son père"_s, u"du nez de sa mère"_s, u"caractères héréditaires"_s};

} // namespace

bool exercice1Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

Exercice1::Exercice1()
    : ExerciseWindow("Exercice1", design())
{
    const QFont text = arial(9.75, Bold);
    const QFont caption = arial(27.75, Underline);
    const Qt::Alignment centred = Qt::AlignHCenter;
    const QColor red(0xd6, 0x10, 0x10);
    const QColor darkRed(0xc0, 0x00, 0x00);

    // The lines go over the portraits they touch, whatever the order.
    const auto portrait = [this](const char *name, const char *file, const Twips &box, const QString &accessibleName) {
        new Picture(this,
                    {.name = name, .source = asset(QLatin1String(file)), .box = box, .accessibleName = accessibleName});
    };
    // clang-format off
    portrait("Image8",    "pere.svg", {3600, 2160, 2745, 3045}, image8Name);
    portrait("Image9",    "mere.svg", {7320, 2160, 2745, 3045}, image9Name);
    portrait("imgPhoto3", "fils.svg", {5520, 6120, 2505, 2685}, imgPhoto3Name);

    new Line(this, {.name = "Line18", .x1 = 8640, .y1 = 5040, .x2 = 8640, .y2 = 5640, .width = 3});
    new Line(this, {.name = "Line17", .x1 = 4920, .y1 = 5160, .x2 = 4920, .y2 = 5640, .width = 3});
    new Line(this, {.name = "Line16", .x1 = 8640, .y1 = 5640, .x2 = 4920, .y2 = 5640, .width = 3});
    new Line(this, {.name = "Line15", .x1 = 6720, .y1 = 5640, .x2 = 6720, .y2 = 6120, .width = 3});

    new Label(this, {.name = "Label4", .text = label4Text, .box = {10440, 5520, 3315, 240}, .font = text, .autoSize = true});
    new Label(this, {.name = "Label5", .text = label5Text, .box = {10560, 6960, 2850, 240}, .font = text, .autoSize = true});

    new Label(this, {.name = "Label1", .text = label1Text, .box = {3810, 9240, 4485, 630}, .font = caption, .align = centred, .autoSize = true});
    // clang-format on

    // The lists and the correction lie above the frame, the lists above everything.
    // clang-format off
    cb1 = textList(this, "cb1", {10680, 5880, 2775, 360}, earsItems,  cb1Name, cb1Description);
    cb2 = textList(this, "cb2", {10680, 6360, 2775, 360}, noseItems,  cb2Name, cb2Description);
    cb3 = textList(this, "cb3", {10680, 7320, 2775, 360}, traitItems, cb3Name, cb3Description);

    cadreRep = new Shape(this, {.name = "cadreRep", .box = {9000, 8400, 5655, 975}, .border = darkRed, .hidden = true});
    lblRep = new Label(this,   {.name = "lblRep", .text = lblRepText, .box = {9240, 8520, 5445, 825}, .font = text, .color = red, .hidden = true});
    // clang-format on

    keepAboveFrame(cadreRep);
    keepAboveFrame(lblRep);
    setInitialFocus(cb1);
}

void Exercice1::lockInputs()
{
    for (ComboList *list : {cb1, cb2, cb3})
        list->setEnabled(false);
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
