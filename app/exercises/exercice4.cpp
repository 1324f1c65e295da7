#include "exercises/exercice4.h"

#include "exercises/exercice4_pictures.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 4;
    d.heading = u"Les chromosomes humains"_s;
    d.caption = QString();
    d.bandBox = {180, 600, 14895, 615};
    d.titleBox = {4725, 600, 5805, 510};
    d.rule = "Line4";
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape11";
    d.questionFrameBox = {240, 6240, 2295, 1215};
    d.questionBox = {360, 6360, 1995, 1275};
    d.question = u"Complète la légende. Veille à ne pas faire de fautes d'orthographe."_s;
    d.contentFrame = "Shape1";
    return d;
}

// The accepted texts of txt1 and txt2: only the grave accent of the second word may be left out.
const QStringList chromatide = {u"chromatide"_s};
const QStringList centromere = {u"centromère"_s, u"centromere"_s};

// The caption too long for the table.
const QString label4Text = u"Chromosome observé au MEB (x3000)"_s;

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
const QString txt1Description =
        u"Le nom de ce que montre le premier trait rouge, en partant du haut, sur les deux images."_s;
const QString txt2Description =
        u"Le nom de ce que montre le deuxième trait rouge, en partant du haut, sur les deux images."_s;

} // namespace

bool exercice4Right(const QStringList &texts)
{
    const bool first = sameAnswer(texts.value(0), chromatide);
    const bool second = sameAnswer(texts.value(1), centromere);
    return texts.size() == 2 && first && second;
}

Exercice4::Exercice4()
    : ExerciseWindow("Exercice4", design())
{
    const QFont text = arial(9.75, Bold);
    const Qt::Alignment centred = Qt::AlignHCenter;
    const QColor red(0xc0, 0x00, 0x00);

    // clang-format off
    auto *Image4 = new Picture(this, "Image4", {5520, 2640, 1740, 3210},  Exercice4Pictures::electronMicrograph());
    auto *Image5 = new Picture(this, "Image5", {11400, 2640, 1740, 3210}, Exercice4Pictures::chromosomeSchematic());
    // clang-format on
    setAccessibleText(Image4, u"Chromosome observé au microscope électronique à balayage"_s);
    setAccessibleText(Image5, u"Schéma du chromosome"_s);

    // The red answers lie under the leader lines that leave their fields, the lines over the pictures.
    // clang-format off
    lblRep1 = correctionAnswer("lblRep1", {10080, 3240, 1335, 255}, u"chromatide"_s);
    lblRep2 = correctionAnswer("lblRep2", {10080, 3720, 1335, 255}, u"centromère"_s);

    new Line(this, {.name = "Line11", .x1 = 6720,  .y1 = 3480, .x2 = 8400,  .y2 = 3480, .width = 3, .color = red});
    new Line(this, {.name = "Line12", .x1 = 10080, .y1 = 3480, .x2 = 12120, .y2 = 3480, .width = 3, .color = red});
    new Line(this, {.name = "Line9",  .x1 = 6840,  .y1 = 3960, .x2 = 8400,  .y2 = 3960, .width = 3, .color = red});
    new Line(this, {.name = "Line10", .x1 = 10080, .y1 = 3960, .x2 = 11880, .y2 = 3960, .width = 3, .color = red});

    new Label(this, {.name = "Label4", .text = label4Text,  .box = {5520, 5880, 1695, 855}, .font = text, .align = centred});
    new Label(this, {.name = "Label2", .text = u"Schéma"_s, .box = {11850, 5880, 795, 240}, .font = text, .align = centred});

    txt1 = captionField(this, "txt1", {8520, 3240, 1455, 375}, u"Légende 1"_s, txt1Description);
    txt2 = captionField(this, "txt2", {8520, 3840, 1455, 375}, u"Légende 2"_s, txt2Description);
    // clang-format on
    setInitialFocus(txt1);
}

void Exercice4::lockInputs()
{
    txt1->setEnabled(false);
    txt2->setEnabled(false);
}

bool Exercice4::validate()
{
    return exercice4Right({txt1->text(), txt2->text()});
}

// Both words, whatever the pupil typed.
void Exercice4::showCorrection()
{
    lblRep1->show();
    lblRep2->show();
}
