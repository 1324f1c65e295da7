#include "exercises/exercice17.h"

#include "controls/accessibility.h"
#include "controls/dragdrop.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "figures/karyotype.h"

namespace {

const QColor red(0xd6, 0x10, 0x10);
const QColor lavender(0xc4, 0xc6, 0xe6);           // 15124164, karyotype 1: 44 chromosomes + XY
const QColor palePink(0xe8, 0xd6, 0xd0);           // 13686504, karyotype 2: 22 chromosomes + X
const QColor paleGreen(0xc8, 0xe3, 0xd0);          // 13689800, karyotype 3: 22 chromosomes + Y

FrameDesign design()
{
    FrameDesign d;
    d.number = 17;
    d.heading = QStringLiteral("Fécondation et détermination du sexe");
    d.title = "lblTitre";
    d.titleBox = {3675, 600, 7905, 510};
    d.messageBackground = "Shape10";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2295, 1935};
    d.questionLabel = "Label8";
    d.questionBox = {360, 6360, 2055, 1695};
    d.question = QStringLiteral("Observe les caryotypes proposés puis déplace leurs étiquettes vers les cellules auxquelles ils appartiennent et complète la légende.");
    d.contentFrame = "Shape1";
    d.correctionKeepsCross = true;
    return d;
}

// The three nuclei: which cell each belongs to, for screen readers.
const QString nucleusNames[] = {QStringLiteral("Noyau de la cellule-oeuf"), QStringLiteral("Noyau de l'ovule"),
                                QStringLiteral("Noyau du spermatozoïde")};

} // namespace

QColor exercice17TagColour(int tag)
{
    switch (tag) {
    case 1: return lavender;
    case 2: return palePink;
    case 3: return paleGreen;
    default: return {};
    }
}

bool exercice17Right(const std::array<QColor, 3> &nuclei, const QString &sex)
{
    return sex == QLatin1String("masculin") && nuclei[0] == paleGreen && nuclei[1] == palePink
           && nuclei[2] == lavender;
}

Exercice17::Exercice17()
    : ExerciseWindow("Exercice17", design())
{
    const QFont heading = arial(12, Bold);
    const QFont text = arial(9.75, Bold);
    const QFont hint = arial(8.25, Bold);
    const QString dropHere = QStringLiteral("Dépose ici l'étiquette de son caryotype : son noyau en prend la couleur.");

    // The cells, their nuclei in front, the arrows of fertilisation and the list.
    new Label(this, {.name = "Label7", .text = QStringLiteral("Ovule"), .box = {11520, 1680}, .font = heading, .align = Qt::AlignHCenter, .autoSize = true});
    new Label(this, {.name = "Label6", .text = QStringLiteral("Spermatozoïde"), .box = {5880, 1800}, .font = heading, .autoSize = true});
    imgCellule[2] = new Picture(this, {.name = "imgCellule(3)", .source = asset("spermatozoide.svg"), .box = {4320, 2160, 3315, 1215}, .accessibleName = QStringLiteral("Spermatozoïde"), .accessibleDescription = dropHere});
    rond1 = new Shape(this, {.name = "rond1", .kind = ShapeKind::Oval, .box = {6240, 2280, 1215, 975}, .fill = Qt::white});
    imgCellule[1] = new Picture(this, {.name = "imgCellule(2)", .source = asset("cellule.svg"), .box = {11040, 2040, 1695, 1665}, .accessibleName = QStringLiteral("Ovule"), .accessibleDescription = dropHere});
    rond2 = new Shape(this, {.name = "rond2", .kind = ShapeKind::Circle, .box = {11280, 2280, 1215, 1215}, .fill = Qt::white});
    new Picture(this, {.name = "Image8", .source = asset("fleche_bas_droite.svg"), .box = {7200, 3480, 1425, 1305}, .accessibleName = QStringLiteral("Flèche du spermatozoïde vers la cellule-oeuf")});
    new Picture(this, {.name = "Image9", .source = asset("fleche_bas_gauche.svg"), .box = {9960, 3480, 1305, 1305}, .accessibleName = QStringLiteral("Flèche de l'ovule vers la cellule-oeuf")});
    new Label(this, {.name = "Label2", .text = QStringLiteral("Fécondation"), .box = {8640, 3960}, .font = heading, .autoSize = true});
    imgCellule[0] = new Picture(this, {.name = "imgCellule(1)", .source = asset("cellule.svg"), .box = {8520, 4800, 1695, 1665}, .accessibleName = QStringLiteral("Cellule-oeuf"), .accessibleDescription = dropHere});
    rond3 = new Shape(this, {.name = "rond3", .kind = ShapeKind::Circle, .box = {8760, 5040, 1215, 1215}, .fill = Qt::white});
    new Label(this, {.name = "Label9", .text = QStringLiteral("Cellule-oeuf"), .box = {8640, 6480}, .font = heading, .align = Qt::AlignHCenter, .autoSize = true});
    new Label(this, {.name = "Label1", .text = QStringLiteral("Individu de sexe"), .box = {11040, 5160}, .font = text, .autoSize = true});
    new Picture(this, {.name = "Image3", .source = asset("fleche_droite.svg"), .box = {10320, 5640, 690, 180}, .accessibleName = QStringLiteral("Flèche de la cellule-oeuf vers la liste")});
    cb1 = new ComboList(this, {.name = "cb1", .box = {11040, 5520, 1575, 360}, .font = text, .items = {QStringLiteral("masculin"), QStringLiteral("féminin")}, .editable = true,
                               .accessibleName = QStringLiteral("Liste : sexe de l'individu"), .accessibleDescription = QStringLiteral("Choisis ou écris le sexe de l'individu issu de la cellule-oeuf.")});
    setAccessibleText(rond1, nucleusNames[2]);
    setAccessibleText(rond2, nucleusNames[1]);
    setAccessibleText(rond3, nucleusNames[0]);

    // The karyotype display area, blank until a tag is right-clicked.
    karyotypes[0] = new Picture(this, "img1", {3360, 6360, 3975, 4215}, karyotypeDrawing({.makeUp = QStringLiteral("46,XY"), .background = lavender}));
    karyotypes[1] = new Picture(this, "img2", {3360, 6360, 3975, 4215}, karyotypeDrawing({.makeUp = QStringLiteral("23,X"), .background = palePink, .numbers = false, .scaleBar = true, .sameScaleAs = QStringLiteral("23,Y")}));
    karyotypes[2] = new Picture(this, "img3", {3360, 6360, 3960, 4215}, karyotypeDrawing({.makeUp = QStringLiteral("23,Y"), .background = paleGreen, .numbers = false, .scaleBar = true, .sameScaleAs = QStringLiteral("23,X")}));
    setAccessibleText(karyotypes[0], QStringLiteral("Caryotype 1"), QStringLiteral("22 paires de chromosomes numérotées, un chromosome X et un chromosome Y"));
    setAccessibleText(karyotypes[1], QStringLiteral("Caryotype 2"), QStringLiteral("22 chromosomes seuls et un chromosome X, avec une échelle de 10 µm"));
    setAccessibleText(karyotypes[2], QStringLiteral("Caryotype 3"), QStringLiteral("22 chromosomes seuls et un chromosome Y, avec une échelle de 10 µm"));
    cadre1 = new Shape(this, {.name = "cadre1", .kind = ShapeKind::Rectangle, .box = {3360, 6360, 3975, 4215}, .fill = Qt::white, .border = {}});

    // The tags, between their two hints.
    new Label(this, {.name = "Label4", .text = QStringLiteral("Clique droit pour visualiser les caryotypes"), .box = {7680, 7560, 2535, 450}, .font = hint, .align = Qt::AlignHCenter});
    new Picture(this, {.name = "Image1", .source = asset("triangle_bas.svg"), .box = {8760, 8040, 180, 180}});
    const char *tagNames[] = {"imgCaryo(1)", "imgCaryo(2)", "imgCaryo(3)"};
    const char *tagFaces[] = {"caryotype1.svg", "caryotype2.svg", "caryotype3.svg"};
    for (int k = 0; k < 3; ++k)
        imgCaryo[k] = new Picture(this, {.name = tagNames[k], .source = asset(tagFaces[k]), .box = {8040, 8280 + 480 * k, 1560, 375},
                                         .accessibleName = QStringLiteral("Étiquette caryotype %1").arg(k + 1),
                                         .accessibleDescription = QStringLiteral("Clic gauche maintenu : déplacer l'étiquette vers une cellule. Clic droit : afficher le caryotype %1.").arg(k + 1)});
    new Picture(this, {.name = "Image2", .source = asset("triangle_haut.svg"), .box = {8760, 9720, 180, 180}});
    new Label(this, {.name = "Label5", .text = QStringLiteral("Clique gauche et maintien pour déplacer le caryotype vers la cellule"), .box = {7680, 9960, 2460, 690}, .font = hint, .align = Qt::AlignHCenter});

    // The correction, beside the cells and the list.
    const QFont answer = arial(9.75, Bold);
    auto rep = [&](const char *name, const char *shown, Twips at) {
        return new Label(this, {.name = name, .text = QString::fromUtf8(shown), .box = at, .font = answer, .color = red, .align = Qt::AlignHCenter, .autoSize = true, .hidden = true});
    };
    lblRep[2] = rep("lblRep3", "caryotype 3", {5520, 3480});
    lblRep[1] = rep("lblRep2", "22 chromosomes + Y", {5040, 3720});
    lblRep[3] = rep("lblRep4", "caryotype 2", {12600, 3600});
    lblRep[4] = rep("lblRep5", "22 chromosomes + X", {12240, 3840});
    lblRep[0] = rep("lblRep1", "masculin", {11400, 5880});
    lblRep[6] = rep("lblRep7", "caryotype 1", {11400, 6120});
    lblRep[5] = rep("lblRep6", "44 chromosomes + XY", {11040, 6360});

    // Tags are dragged with the card icon; each cell takes drops on its whole picture.
    dragDrop = new DragDrop(this);
    const QPixmap card = renderedPicture(asset("carte.svg"), {32, 32});
    for (int k = 0; k < 3; ++k) {
        dragDrop->addSource(imgCaryo[k], k + 1, card);
        dragDrop->addTarget(imgCellule[k], k + 1);
    }
    connect(dragDrop, &DragDrop::dropped, this, &Exercice17::onCellDrop);
    connect(dragDrop, &DragDrop::sourcePressed, this, &Exercice17::onTagPressed);
}

Shape *Exercice17::nucleusOf(int cell) const
{
    switch (cell) {
    case 1: return rond3;
    case 2: return rond2;
    case 3: return rond1;
    default: return nullptr;
    }
}

void Exercice17::onTagPressed(int tag)
{
    for (int k = 0; k < 3; ++k)
        karyotypes[k]->setVisible(k + 1 == tag);
    cadre1->hide();                                // for good: the area shows the last one asked for
}

void Exercice17::onCellDrop(int cell, QWidget *, int tag)
{
    Shape *nucleus = nucleusOf(cell);
    const QColor colour = exercice17TagColour(tag);
    if (!nucleus || !colour.isValid())
        return;
    nucleus->setFillColor(colour);
    setAccessibleText(nucleus, nucleusNames[cell - 1], QStringLiteral("Couleur du caryotype %1").arg(tag));
}

void Exercice17::lockInputs()
{
    for (Picture *tag : imgCaryo)
        tag->setEnabled(false);
    cb1->setEnabled(false);
}

bool Exercice17::validate()
{
    return exercice17Right({rond1->fillColor(), rond2->fillColor(), rond3->fillColor()}, cb1->currentText());
}

void Exercice17::showCorrection()
{
    for (int cell = 1; cell <= 3; ++cell)
        onCellDrop(cell, nullptr, cell);
    for (Label *label : lblRep)
        label->show();
}
