#include "exercises/exercice10.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "exercises/exercice10_pictures.h"
#include "framework/answers.h"

namespace {

FrameDesign design()
{
    FrameDesign d;
    d.number = 10;
    d.heading = QStringLiteral("Les gènes et leurs allèles");
    d.numberLabel = "Label14";
    d.titleBox = {4995, 600, 5265, 510};
    d.titleColor = QColor(0xef, 0xee, 0xe7);
    d.messageBackground = "Shape2";
    d.questionFrame = "Shape16";
    d.questionFrameBox = {240, 6240, 2415, 3135};
    d.questionBox = {360, 6360, 2175, 2895};
    d.question = QStringLiteral("Le tableau ci-dessous indique les combinaisons d'allèles du gène 'groupe sanguin' que "
                                "possèdent quatre individus. Détermine, pour chacun de ces individus  les globules "
                                "rouges qu'il possède ainsi que son groupe sanguin.");
    d.contentFrame = "Shape1";
    d.correctionKeepsMessage = true;
    d.correctionKeepsCross = true;
    return d;
}

const QStringList groups = {QStringLiteral("groupe sanguin A"), QStringLiteral("groupe sanguin B"),
                            QStringLiteral("groupe sanguin AB"), QStringLiteral("groupe sanguin O")};

// What each individual carries and what it therefore has: its two alleles, the names of
// its chromosome pictures, its red-cell picture and its blood group.
struct Individual {
    QChar leftAllele, rightAllele;
    const char *leftPicture, *rightPicture;
    int redCell;
    QString group;
};

const std::array<Individual, 4> individuals = {{
    {u'A', u'O', "Image9", "Image10", 1, groups[0]},
    {u'B', u'B', "Image11", "Image12", 3, groups[1]},
    {u'A', u'B', "Image16", "Image15", 2, groups[2]},
    {u'O', u'O', "Image14", "Image13", 4, groups[3]},
}};

// The left edges of the four columns, and the names of their drawings.
constexpr int columnLeft[] = {6120, 8280, 10440, 12600};
const char *const bandNames[] = {"Shape11", "Shape12", "Shape14", "Shape15"};
const char *const titleNames[] = {"Label8", "Label9", "Label10", "Label11"};
const char *const cellPanelNames[] = {"Shape4", "Shape6", "Shape5", "Shape7"};
const char *const chromosomePanelNames[] = {"Shape3", "Shape8", "Shape9", "Shape10"};

// The red-cell pictures in their order of stepping, and what a screen reader says of each.
using Exercice10Pictures::Molecules;
constexpr Molecules cellKinds[] = {Molecules::A, Molecules::AB, Molecules::B, Molecules::None};
const QString cellNames[] = {QStringLiteral("globule rouge portant des molécules A"),
                             QStringLiteral("globule rouge portant des molécules A et B"),
                             QStringLiteral("globule rouge portant des molécules B"),
                             QStringLiteral("globule rouge sans molécule A ni B")};

QByteArray numbered(const char *stem, int n, const char *suffix = "")
{
    return QByteArray(stem) + QByteArray::number(n) + QByteArray(suffix);
}

} // namespace

int nextCellPicture(int shown)
{
    return shown % 4 + 1;
}

bool exercice10Right(const ShownCells &shown, const QStringList &texts)
{
    bool right = allAnswersRight(texts, groups);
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
    const QColor red(0xd6, 0x10, 0x10);
    const QColor panel(0xf3, 0xf0, 0xeb);

    new Label(this, {.name = "Label2", .text = QStringLiteral("Les groupes sanguins A, B, AB et O sont définis par la présence ou l'absence sur la surface des globules rouges de deux molécules, A et B."), .box = {3600, 1800, 6975, 855}, .font = text});
    new Label(this, {.name = "Label4", .text = QStringLiteral("molécule A"), .box = {11640, 2040, 975, 255}, .font = small});
    new Line(this, {.name = "Line1", .x1 = 12600, .y1 = 2160, .x2 = 13320, .y2 = 2160});
    auto *Image1 = new Picture(this, "Image1", {13200, 1920, 1470, 1245}, redCell(Molecules::AB));
    new Label(this, {.name = "Label3", .text = QStringLiteral("La synthèse de ces deux molécules est sous la dépendance du gène 'groupe sanguin' situé sur la paire de chromosomes n°9. "), .box = {3600, 2520, 6735, 615}, .font = text});
    new Label(this, {.name = "Label12", .text = QStringLiteral("globule rouge"), .box = {11400, 2640, 1215, 255}, .font = small});
    new Line(this, {.name = "Line3", .x1 = 13440, .y1 = 2640, .x2 = 12600, .y2 = 2760});
    new Line(this, {.name = "Line2", .x1 = 14520, .y1 = 3000, .x2 = 14520, .y2 = 3480});
    new Label(this, {.name = "Label5", .text = QStringLiteral("molécule B"), .box = {13920, 3480, 975, 255}, .font = small});
    new Label(this, {.name = "Label7", .text = QStringLiteral("Ce gène existe sous trois versions : l'allèle A qui détermine la synthèse de la molécule A, l'allèle B qui détermine la synthèse de la molécule B et l'allèle O qui ne détermine aucune synthèse."), .box = {3600, 3240, 6855, 855}, .font = text});
    auto *Image3 = new Picture(this, "Image3", {3720, 4560, 2670, 1950}, redCellsMicrograph());
    new Label(this, {.name = "Label6", .text = QStringLiteral("Globules rouges MEB x1000"), .box = {3720, 6360, 2175, 255}, .font = arial(8.25)});
    auto *Image8 = new Picture(this, "Image8", {3480, 6960, 2895, 2895}, karyotypePair9());
    // A little wider than designed, so that the caption shows whole.
    new Label(this, {.name = "Label15", .text = QStringLiteral("Caryotype"), .box = {4320, 9720, 780, 255}, .font = arial(8.25)});
    new Label(this, {.name = "Label13", .text = QStringLiteral("Groupe sanguin"), .box = {4440, 10080, 1575, 255}, .font = text, .align = Qt::AlignRight});
    setAccessibleText(Image1, QStringLiteral("Globule rouge portant les molécules A et B"));
    setAccessibleText(Image3, QStringLiteral("Globules rouges au microscope électronique à balayage"));
    setAccessibleText(Image8, QStringLiteral("Caryotype humain, la paire de chromosomes n°9 entourée"));

    // The four individuals, column by column, from top to bottom.
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        const int left = columnLeft[i];
        const Individual &who = individuals[i];
        new Shape(this, {.name = bandNames[i], .kind = ShapeKind::Rectangle, .box = {left, 4560, 2175, 495}, .fill = QColor(0xc0, 0xc0, 0xc0), .borderWidth = 2});
        new Label(this, {.name = titleNames[i], .text = QStringLiteral("Individu %1").arg(n), .box = {left, 4680, 2175, 255}, .font = text, .align = Qt::AlignHCenter});
        new Shape(this, {.name = cellPanelNames[i], .kind = ShapeKind::Rectangle, .box = {left, 5040, 2175, 2055}, .fill = panel, .borderWidth = 2});
        for (int k = 0; k < 4; ++k) {
            m_cells[i][k] = new Picture(this, numbered("img", k + 1, "Ind") + QByteArray::number(n), {left + 240, 5160, 1710, 1485}, redCell(cellKinds[k]), true);
            setAccessibleText(m_cells[i][k], QStringLiteral("Individu %1 : ").arg(n) + cellNames[k]);
        }
        m_steps[i] = new PushButton(this, {.name = numbered("cmd", n), .box = {left + 840, 6720, 495, 255}, .face = QColor(0xc6, 0xbd, 0xad), .toolTip = QStringLiteral("Clique ici"),
                                           .accessibleName = QStringLiteral("Bouton de l'individu %1 : globule rouge suivant").arg(n),
                                           .accessibleDescription = QStringLiteral("Chaque clic montre un autre globule rouge pour l'individu %1").arg(n)});
        m_steps[i]->setIcon(downTriangle());
        m_steps[i]->setIconSize(QSize(9, 5));
        new Shape(this, {.name = chromosomePanelNames[i], .kind = ShapeKind::Rectangle, .box = {left, 7080, 2175, 2775}, .fill = panel, .borderWidth = 2});
        auto *leftChromosome = new Picture(this, who.leftPicture, {left + 120, 7200, 915, 2580}, chromosome9(who.leftAllele));
        auto *rightChromosome = new Picture(this, who.rightPicture, {left + 1080, 7200, 915, 2580}, chromosome9(who.rightAllele));
        setAccessibleText(leftChromosome, QStringLiteral("Individu %1 : chromosome 9 portant l'allèle %2").arg(n).arg(who.leftAllele));
        setAccessibleText(rightChromosome, QStringLiteral("Individu %1 : autre chromosome 9 portant l'allèle %2").arg(n).arg(who.rightAllele));
        m_lists[i] = new ComboList(this, {.name = numbered("cb", n), .box = {left, 10080, 2175, 330}, .font = small, .items = groups, .editable = true,
                                          .accessibleName = QStringLiteral("Liste %1 : le groupe sanguin de l'individu %1").arg(n),
                                          .background = QColor(0xef, 0xe9, 0xe7), .toolTip = QStringLiteral("Groupe sanguin")});
        m_answers[i] = new Label(this, {.name = numbered("lblRep", n), .text = who.group, .box = {left, 10440, 2175, 255}, .font = text, .color = red, .align = Qt::AlignHCenter, .hidden = true});
        connect(m_steps[i], &QPushButton::clicked, this, [this, i] { onStep(i); });
    }
}

void Exercice10::showCell(int individual, int picture)
{
    m_shown[individual] = picture;
    for (int k = 0; k < 4; ++k)
        m_cells[individual][k]->setVisible(k + 1 == picture);
}

void Exercice10::onStep(int individual)
{
    showCell(individual, nextCellPicture(m_shown[individual]));
}

void Exercice10::lockInputs()
{
    for (ComboList *list : m_lists)
        list->setEnabled(false);
    for (PushButton *step : m_steps)
        step->setEnabled(false);
}

bool Exercice10::validate()
{
    QStringList texts;
    for (ComboList *list : m_lists)
        texts << list->currentText();
    return exercice10Right(m_shown, texts);
}

// The right red cells take the place of the pupil's; his lists keep their texts.
void Exercice10::showCorrection()
{
    for (int i = 0; i < 4; ++i) {
        m_answers[i]->show();
        showCell(i, individuals[i].redCell);
    }
}
