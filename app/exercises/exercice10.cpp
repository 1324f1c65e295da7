#include "exercises/exercice10.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "exercises/exercice10_pictures.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 10;
    d.heading = u"Les gènes et leurs allèles"_s;
    d.numberLabel = "Label14";
    d.titleBox = {4995, 600, 5265, 510};
    d.titleColor = QColor(0xef, 0xee, 0xe7);
    d.messageBackground = "Shape2";
    d.questionFrame = "Shape16";
    d.questionFrameBox = {240, 6240, 2415, 3135};
    d.questionBox = {360, 6360, 2175, 2895};
    d.question = u"Le tableau ci-dessous indique les combinaisons d'allèles du gène 'groupe sanguin' que "
                 u"possèdent quatre individus. Détermine, pour chacun de ces individus  les globules "
                 u"rouges qu'il possède ainsi que son groupe sanguin."_s;
    d.contentFrame = "Shape1";
    d.correctionKeepsMessage = true;
    d.correctionKeepsCross = true;
    return d;
}

const QStringList groups = {u"groupe sanguin A"_s, u"groupe sanguin B"_s, u"groupe sanguin AB"_s,
                            u"groupe sanguin O"_s};

// What each individual carries and what it therefore has: its two alleles, the names of
// its chromosome pictures, its red-cell picture and its blood group. The last two are
// the answer.
struct Individual
{
    QChar leftAllele, rightAllele;
    const char *leftPicture, *rightPicture;
    int redCell;
    QString group;
};

// clang-format off
const std::array<Individual, 4> individuals = {{
    {u'A', u'O', "Image9",  "Image10", 1, groups[0]},
    {u'B', u'B', "Image11", "Image12", 3, groups[1]},
    {u'A', u'B', "Image16", "Image15", 2, groups[2]},
    {u'O', u'O', "Image14", "Image13", 4, groups[3]},
}};
// clang-format on

// The left edges of the four columns, and the names of their drawings.
constexpr int columnLeft[] = {6120, 8280, 10440, 12600};
const char *const bandNames[] = {"Shape11", "Shape12", "Shape14", "Shape15"};
const char *const titleNames[] = {"Label8", "Label9", "Label10", "Label11"};
const char *const cellPanelNames[] = {"Shape4", "Shape6", "Shape5", "Shape7"};
const char *const chromosomePanelNames[] = {"Shape3", "Shape8", "Shape9", "Shape10"};

// The red-cell pictures in their order of stepping, and what a screen reader says of each.
using Exercice10Pictures::Molecules;
constexpr Molecules cellKinds[] = {Molecules::A, Molecules::AB, Molecules::B, Molecules::None};
const QString cellNames[] = {u"globule rouge portant des molécules A"_s,
                             u"globule rouge portant des molécules A et B"_s,
                             u"globule rouge portant des molécules B"_s, u"globule rouge sans molécule A ni B"_s};

QByteArray numbered(const char *stem, int n, const char *suffix = "")
{
    return QByteArray(stem) + QByteArray::number(n) + QByteArray(suffix);
}

const QString label2Text = u"Les groupes sanguins A, B, AB et O sont définis par la présence ou l'absence sur la "
                           u"surface des globules rouges de deux molécules, A et B."_s;
const QString label3Text = u"La synthèse de ces deux molécules est sous la dépendance du gène 'groupe sanguin' "
                           u"situé sur la paire de chromosomes n°9. "_s;
const QString label7Text = u"Ce gène existe sous trois versions : l'allèle A qui détermine la synthèse de la "
                           u"molécule A, l'allèle B qui détermine la synthèse de la molécule B et l'allèle O qui ne "
                           u"détermine aucune synthèse."_s;
const QString label6Text = u"Globules rouges MEB x1000"_s;

} // namespace

int nextCellPicture(int shown)
{
    return shown % 4 + 1;
}

bool exercice10Right(const ShownCells &shown, const QStringList &texts)
{
    QStringList expected;
    for (const Individual &who : individuals)
        expected << who.group;
    bool right = allAnswersRight(texts, expected);
    for (int i = 0; i < 4; ++i)
        right = shown[i] == individuals[i].redCell && right;
    return right;
}

Exercice10::Exercice10()
    : ExerciseWindow("Exercice10", design())
{
    using namespace Exercice10Pictures;
    const QFont text = arial(9.75, Bold);
    const QFont small = arial(8.25, Bold);
    const QFont caption = arial(8.25);
    const QColor red(0xd6, 0x10, 0x10);
    const QColor panel(0xf3, 0xf0, 0xeb);
    const QColor bandGrey(0xc0, 0xc0, 0xc0);
    const QColor buttonFace(0xc6, 0xbd, 0xad);
    const QColor listBackground(0xef, 0xe9, 0xe7);
    const Qt::Alignment centred = Qt::AlignHCenter;

    // Label15 is a little wider than designed, so that the caption shows whole.
    // clang-format off
    new Label(this, {.name = "Label2",  .text = label2Text,          .box = {3600, 1800, 6975, 855},  .font = text});
    new Label(this, {.name = "Label4",  .text = u"molécule A"_s,     .box = {11640, 2040, 975, 255},  .font = small});
    new Line(this, {.name = "Line1", .x1 = 12600, .y1 = 2160, .x2 = 13320, .y2 = 2160});
    auto *Image1 = new Picture(this, "Image1", {13200, 1920, 1470, 1245}, redCell(Molecules::AB));
    new Label(this, {.name = "Label3",  .text = label3Text,          .box = {3600, 2520, 6735, 615},  .font = text});
    new Label(this, {.name = "Label12", .text = u"globule rouge"_s,  .box = {11400, 2640, 1215, 255}, .font = small});
    new Line(this, {.name = "Line3", .x1 = 13440, .y1 = 2640, .x2 = 12600, .y2 = 2760});
    new Line(this, {.name = "Line2", .x1 = 14520, .y1 = 3000, .x2 = 14520, .y2 = 3480});
    new Label(this, {.name = "Label5",  .text = u"molécule B"_s,     .box = {13920, 3480, 975, 255},  .font = small});
    new Label(this, {.name = "Label7",  .text = label7Text,          .box = {3600, 3240, 6855, 855},  .font = text});
    auto *Image3 = new Picture(this, "Image3", {3720, 4560, 2670, 1950}, redCellsMicrograph());
    new Label(this, {.name = "Label6",  .text = label6Text,          .box = {3720, 6360, 2175, 255},  .font = caption});
    auto *Image8 = new Picture(this, "Image8", {3480, 6960, 2895, 2895}, karyotypePair9());
    new Label(this, {.name = "Label15", .text = u"Caryotype"_s,      .box = {4320, 9720, 780, 255},   .font = caption});
    new Label(this, {.name = "Label13", .text = u"Groupe sanguin"_s, .box = {4440, 10080, 1575, 255}, .font = text, .align = Qt::AlignRight});
    // clang-format on
    setAccessibleText(Image1, u"Globule rouge portant les molécules A et B"_s);
    setAccessibleText(Image3, u"Globules rouges au microscope électronique à balayage"_s);
    setAccessibleText(Image8, u"Caryotype humain, la paire de chromosomes n°9 entourée"_s);

    // The four individuals, column by column, from top to bottom.
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        const int left = columnLeft[i];
        const Individual &who = individuals[i];
        // clang-format off
        new Shape(this, {.name = bandNames[i], .box = {left, 4560, 2175, 495}, .fill = bandGrey, .borderWidth = 2});
        new Label(this, {.name = titleNames[i], .text = u"Individu %1"_s.arg(n), .box = {left, 4680, 2175, 255}, .font = text, .align = centred});
        new Shape(this, {.name = cellPanelNames[i], .box = {left, 5040, 2175, 2055}, .fill = panel, .borderWidth = 2});
        // clang-format on
        for (int k = 0; k < 4; ++k) {
            const QByteArray name = numbered("img", k + 1, "Ind") + QByteArray::number(n);
            img[i][k] = new Picture(this, name, {left + 240, 5160, 1710, 1485}, redCell(cellKinds[k]), true);
            setAccessibleText(img[i][k], u"Individu %1 : "_s.arg(n) + cellNames[k]);
        }
        cmd[i] = new PushButton(
                this,
                {.name = numbered("cmd", n),
                 .box = {left + 840, 6720, 495, 255},
                 .face = buttonFace,
                 .toolTip = u"Clique ici"_s,
                 .accessibleName = u"Bouton de l'individu %1 : globule rouge suivant"_s.arg(n),
                 .accessibleDescription = u"Chaque clic montre un autre globule rouge pour l'individu %1"_s.arg(n)});
        cmd[i]->setIcon(downTriangle());
        cmd[i]->setIconSize(QSize(9, 5));
        // clang-format off
        new Shape(this, {.name = chromosomePanelNames[i], .box = {left, 7080, 2175, 2775}, .fill = panel, .borderWidth = 2});
        auto *leftChromosome = new Picture(this, who.leftPicture, {left + 120, 7200, 915, 2580}, chromosome9(who.leftAllele));
        auto *rightChromosome = new Picture(this, who.rightPicture, {left + 1080, 7200, 915, 2580}, chromosome9(who.rightAllele));
        // clang-format on
        setAccessibleText(leftChromosome,
                          u"Individu %1 : chromosome 9 portant l'allèle %2"_s.arg(n).arg(who.leftAllele));
        setAccessibleText(rightChromosome,
                          u"Individu %1 : autre chromosome 9 portant l'allèle %2"_s.arg(n).arg(who.rightAllele));
        cb[i] = new ComboList(this,
                              {.name = numbered("cb", n),
                               .box = {left, 10080, 2175, 330},
                               .font = small,
                               .items = groups,
                               .editable = true,
                               .accessibleName = u"Liste %1 : le groupe sanguin de l'individu %1"_s.arg(n),
                               .background = listBackground,
                               .toolTip = u"Groupe sanguin"_s});
        // clang-format off
        lblRep[i] = new Label(this, {.name = numbered("lblRep", n), .text = who.group, .box = {left, 10440, 2175, 255}, .font = text, .color = red, .align = centred, .hidden = true});
        // clang-format on
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { onStep(i); });
    }
}

void Exercice10::showCell(int individual, int picture)
{
    m_shown[individual] = picture;
    for (int k = 0; k < 4; ++k)
        img[individual][k]->setVisible(k + 1 == picture);
}

void Exercice10::onStep(int individual)
{
    showCell(individual, nextCellPicture(m_shown[individual]));
}

void Exercice10::lockInputs()
{
    for (ComboList *list : cb)
        list->setEnabled(false);
    for (PushButton *step : cmd)
        step->setEnabled(false);
}

bool Exercice10::validate()
{
    QStringList texts;
    for (ComboList *list : cb)
        texts << list->currentText();
    return exercice10Right(m_shown, texts);
}

// The right red cells take the place of the pupil's; his lists keep their texts.
void Exercice10::showCorrection()
{
    for (int i = 0; i < 4; ++i) {
        lblRep[i]->show();
        showCell(i, individuals[i].redCell);
    }
}
