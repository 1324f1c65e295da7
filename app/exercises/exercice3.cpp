#include "exercises/exercice3.h"

#include "exercises/exercice3_pictures.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/label.h"
#include "controls/zoom.h"
#include "framework/answers.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 3;
    d.heading = u"La localisation du programme génétique (2)"_s;
    d.titleBox = {3090, 600, 9075, 510};
    d.rule = "Line9";
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape3";
    // The frame has to enclose the question and also the two labels the constructor puts below it:
    // it ends at 6240 + 2775 = 9015, exactly where Label2 ends (8160 + 855).
    d.questionFrameBox = {240, 6240, 2415, 2775};
    d.questionBox = {360, 6360, 2115, 1035};
    // The three spaces before the dash are what sends "- noyau," to its own line; Label4 carries
    // on the list with the other three terms.
    d.question = u"Complète les légendes en utilisant les termes suivants :   - noyau,"_s;
    d.contentFrame = "Shape1";
    return d;
}

// The wide runs of spaces in the question were put there to push each term onto a line of
// its own: these labels break their lines at every run of two spaces or more, and wrap at
// single spaces as usual. The text itself is left as it is.
class TermsOnOwnLines : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<Label *>(watched);
        if (!label || event->type() != QEvent::Paint)
            return false;
        QPainter p(label);
        p.setPen(label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                        QPalette::WindowText));
        scaleToDesign(p, label); // laid out in the design's pixels at every zoom
        const QRect area = label->designContentsRect();
        const QFontMetricsF fm(label->font());
        qreal y = area.top();
        static const QRegularExpression wideSpace(u" {2,}"_s);
        for (const QString &part : label->text().split(wideSpace, Qt::SkipEmptyParts)) {
            QTextLayout layout(part, label->font());
            QTextOption option(Qt::AlignLeft);
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(area.width());
                line.setPosition(QPointF(area.left(), y));
                y += fm.lineSpacing();
            }
            layout.endLayout();
            layout.draw(&p, QPointF());
        }
        return true;
    }
};

// The expected texts of Text1 to Text4.
const QStringList expected = {u"noyau"_s, u"chromosome"_s, u"cytoplasme"_s, u"membrane"_s};

// The texts too long for the table.
const QString label4Text = u"- cytoplasme,              - chromosome,           - membrane"_s;
const QString label2Text = u"Veille à ne pas faire de faute d'orthographe."_s;
const QString label3Text = u"Cellule de racine d'ail, observée au microscope optique (x520)"_s;

// A field of the figure's captions: one line, centred.
TextField *captionField(QWidget *parent, const char *name, const Twips &box, const QString &accessibleName,
                        const QString &accessibleDescription)
{
    return new TextField(parent,
                         {.name = name,
                          .box = box,
                          .font = arial(11.25),
                          .align = Qt::AlignHCenter,
                          .accessibleName = accessibleName,
                          .accessibleDescription = accessibleDescription});
}

// What a screen reader says of each field: which caption it is, and which line it names.
const QString text1Description =
        u"Le nom de ce que montre le premier trait rouge, en partant du haut, sur les deux images."_s;
const QString text2Description =
        u"Le nom de ce que montre le deuxième trait rouge, en partant du haut, sur les deux images."_s;
const QString text3Description =
        u"Le nom de ce que montre le troisième trait rouge, en partant du haut, sur les deux images."_s;
const QString text4Description =
        u"Le nom de ce que montre le quatrième trait rouge, en partant du haut, sur les deux images."_s;

} // namespace

// The loop runs over `expected`, so the result has four entries whatever the length of `texts`:
// value() gives an empty string for a missing caption, where at() would assert or read out of
// range. showCorrection() relies on that count.
QList<bool> exercice3CaptionsRight(const QStringList &texts)
{
    QList<bool> right;
    for (qsizetype i = 0; i < expected.size(); ++i)
        right << sameAnswer(texts.value(i), expected.at(i));
    return right;
}

bool exercice3Right(const QStringList &texts)
{
    return allAnswersRight(texts, expected);
}

// The answer words given to lblRep1 to lblRep4 repeat `expected`, and the question and Label4
// spell out the same terms, so a changed term has to be changed in all of these places.
Exercice3::Exercice3()
    : ExerciseWindow("Exercice3", design())
{
    const QFont text = arial(9.75, Bold);
    const QFont warning = arial(9.75, Bold | Underline);
    const QColor brown(0x89, 0x41, 0x25);
    const QColor red(0xc0, 0x00, 0x00);

    // The terms to use, under the question.
    // clang-format off
    auto *Label4 = new Label(this, {.name = "Label4", .text = label4Text, .box = {360, 7320, 2055, 795}, .font = text,    .color = brown});
    new Label(this,                {.name = "Label2", .text = label2Text, .box = {480, 8160, 2175, 855}, .font = warning, .color = brown});
    // clang-format on

    // clang-format off
    auto *Image1 = new Picture(this, "Image1", {3840, 2760, 3675, 2865},  Exercice3Pictures::lightMicrograph());
    auto *Image3 = new Picture(this, "Image3", {10920, 3120, 3675, 2865}, Exercice3Pictures::cellDrawing());
    new Label(this, {.name = "Label3", .text = label3Text, .box = {4560, 5760, 2295, 615}, .font = arial(8.25)});
    // clang-format on
    setAccessibleText(Image1, u"Cellule de racine d'ail, observée au microscope optique"_s);
    setAccessibleText(Image3, u"Schéma de la cellule"_s);

    // The red answers lie under the leader lines that leave their fields, the lines over the pictures.
    // clang-format off
    lblRep1 = correctionAnswer("lblRep1", {9720, 3480, 510, 225},  u"noyau"_s);
    lblRep2 = correctionAnswer("lblRep2", {9720, 3960, 1065, 225}, u"chromosome"_s);
    lblRep3 = correctionAnswer("lblRep3", {9720, 4440, 945, 225},  u"cytoplasme"_s);
    lblRep4 = correctionAnswer("lblRep4", {9720, 4920, 900, 225},  u"membrane"_s);

    // Line ends are in window coordinates, 15 units to a picture pixel (3675 / 15 = 245). Line5
    // starts at ((6720 - 3840) / 15, (3720 - 2760) / 15) = (192, 64) inside Image1, and Line4 ends
    // at (88, 40) inside Image3, the points the drawings are composed around. Moving a picture
    // means moving its four lines by the same amount.
    new Line(this, {.name = "Line5", .x1 = 6720, .y1 = 3720, .x2 = 8040,  .y2 = 3720, .width = 3, .color = red});
    new Line(this, {.name = "Line4", .x1 = 9720, .y1 = 3720, .x2 = 12240, .y2 = 3720, .width = 3, .color = red});
    new Line(this, {.name = "Line2", .x1 = 6360, .y1 = 4200, .x2 = 8040,  .y2 = 4200, .width = 3, .color = red});
    new Line(this, {.name = "Line6", .x1 = 9720, .y1 = 4200, .x2 = 12600, .y2 = 4200, .width = 3, .color = red});
    new Line(this, {.name = "Line1", .x1 = 6720, .y1 = 4680, .x2 = 8040,  .y2 = 4680, .width = 3, .color = red});
    new Line(this, {.name = "Line3", .x1 = 9720, .y1 = 4680, .x2 = 11640, .y2 = 4680, .width = 3, .color = red});
    new Line(this, {.name = "Line7", .x1 = 6960, .y1 = 5160, .x2 = 8040,  .y2 = 5160, .width = 3, .color = red});
    new Line(this, {.name = "Line8", .x1 = 9600, .y1 = 5160, .x2 = 11400, .y2 = 5160, .width = 3, .color = red});

    Text1 = captionField(this, "Text1", {8160, 3480, 1455, 375}, u"Légende 1"_s, text1Description);
    Text2 = captionField(this, "Text2", {8160, 3960, 1455, 375}, u"Légende 2"_s, text2Description);
    Text3 = captionField(this, "Text3", {8160, 4440, 1455, 375}, u"Légende 3"_s, text3Description);
    Text4 = captionField(this, "Text4", {8160, 4920, 1455, 375}, u"Légende 4"_s, text4Description);
    // clang-format on

    auto *termsLayout = new TermsOnOwnLines(this);
    // Only these two labels hold runs of spaces. The filter is a child of the window, which keeps
    // it alive as long as the labels need it.
    lblQuestion->installEventFilter(termsLayout);
    Label4->installEventFilter(termsLayout);
    setInitialFocus(Text1);
}

// The order is the contract here: index i is matched with expected[i] and with the i-th red
// answer.
QStringList Exercice3::typedCaptions() const
{
    return {Text1->text(), Text2->text(), Text3->text(), Text4->text()};
}

void Exercice3::lockInputs()
{
    for (TextField *field : {Text1, Text2, Text3, Text4})
        field->setEnabled(false);
}

bool Exercice3::validate()
{
    return exercice3Right(typedCaptions());
}

// Only the fields answered wrongly get their word; the pupil's text stays in place.
void Exercice3::showCorrection()
{
    const QList<bool> right = exercice3CaptionsRight(typedCaptions());
    // Same order as typedCaptions(): if only the second caption is wrong, `right` is {true, false,
    // true, true} and lblRep2 alone is shown.
    Label *const answers[] = {lblRep1, lblRep2, lblRep3, lblRep4};
    for (int i = 0; i < 4; ++i)
        answers[i]->setVisible(!right.at(i));
}
