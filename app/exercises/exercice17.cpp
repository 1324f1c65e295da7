#include "exercises/exercice17.h"

#include "controls/accessibility.h"
#include "controls/dragdrop.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "figures/karyotype.h"
#include "framework/answers.h"

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xd6, 0x10, 0x10);
const QColor lavender(0xc4, 0xc6, 0xe6);  // 15124164, karyotype 1: 44 chromosomes + XY
const QColor palePink(0xe8, 0xd6, 0xd0);  // 13686504, karyotype 2: 22 chromosomes + X
const QColor paleGreen(0xc8, 0xe3, 0xd0); // 13689800, karyotype 3: 22 chromosomes + Y

const QString masculin = u"masculin"_s;

const QString label8Text = u"Observe les caryotypes proposés puis déplace leurs étiquettes vers les cellules "
                           u"auxquelles ils appartiennent et complète la légende."_s;
const QString label4Text = u"Clique droit pour visualiser les caryotypes"_s;
const QString label5Text = u"Clique gauche et maintien pour déplacer le caryotype vers la cellule"_s;
const QString imgCelluleHint = u"Dépose ici l'étiquette de son caryotype : son noyau en prend la couleur."_s;
const QString image8Name = u"Flèche du spermatozoïde vers la cellule-oeuf"_s;
const QString image9Name = u"Flèche de l'ovule vers la cellule-oeuf"_s;
const QString image3Name = u"Flèche de la cellule-oeuf vers la liste"_s;
const QString cb1Name = u"Liste : sexe de l'individu"_s;
const QString cb1Hint = u"Choisis ou écris le sexe de l'individu issu de la cellule-oeuf."_s;
const QString img1Hint = u"22 paires de chromosomes numérotées, un chromosome X et un chromosome Y"_s;
const QString img2Hint = u"22 chromosomes seuls et un chromosome X, avec une échelle de 10 µm"_s;
const QString img3Hint = u"22 chromosomes seuls et un chromosome Y, avec une échelle de 10 µm"_s;
const QString imgCaryoHint = u"Clic gauche maintenu : déplacer l'étiquette vers une cellule. "
                             u"Clic droit : afficher le caryotype %1."_s;

// The karyotypes of the tags, each on its tag's colour; the two sex cells' at one scale.
const KaryotypeSpec karyotype1 = {.makeUp = u"46,XY"_s, .background = lavender};
const KaryotypeSpec karyotype2 = {
        .makeUp = u"23,X"_s, .background = palePink, .numbers = false, .scaleBar = true, .sameScaleAs = u"23,Y"_s};
const KaryotypeSpec karyotype3 = {
        .makeUp = u"23,Y"_s, .background = paleGreen, .numbers = false, .scaleBar = true, .sameScaleAs = u"23,X"_s};

FrameDesign design()
{
    FrameDesign d;
    d.number = 17;
    d.heading = u"Fécondation et détermination du sexe"_s;
    d.title = "lblTitre";
    d.titleBox = {3675, 600, 7905, 510};
    d.messageBackground = "Shape10";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2295, 1935};
    d.questionLabel = "Label8";
    d.questionBox = {360, 6360, 2055, 1695};
    d.question = label8Text;
    d.contentFrame = "Shape1";
    d.correctionKeepsCross = true;
    return d;
}

// The three nuclei, for screen readers: the nucleus of cell c is nucleusNames[c - 1].
const QString nucleusNames[] = {u"Noyau de la cellule-oeuf"_s, u"Noyau de l'ovule"_s, u"Noyau du spermatozoïde"_s};

// The tints of karyotypes 2 and 3 look alike to a red-green colour-blind pupil, and all three
// are pale beside the white of a nucleus that has none: a painted nucleus also shows the number
// of its tag, and the karyotype on view the name of its tag. Hidden until then.
Label *tagNumber(QWidget *parent, const char *name, const Twips &box, const QFont &font)
{
    auto *number = new Label(
            parent, {.name = name, .box = box, .font = font, .align = Qt::AlignHCenter, .wrap = false, .hidden = true});
    number->setAttribute(Qt::WA_TransparentForMouseEvents); // drops go to the cell beneath
    return number;
}

} // namespace

QColor exercice17TagColour(int tag)
{
    switch (tag) {
    case 1:
        return lavender;
    case 2:
        return palePink;
    case 3:
        return paleGreen;
    default:
        return {};
    }
}

bool exercice17Right(const std::array<int, 3> &cellTags, const QString &sex)
{
    static const std::array<int, 3> rightTags = {1, 2, 3}; // each cell's karyotype bears its number
    return cellTags == rightTags && sameAnswer(sex, masculin);
}

Exercice17::Exercice17()
    : ExerciseWindow("Exercice17", design())
{
    const QFont heading = arial(12, Bold);
    const QFont text = arial(9.75, Bold);
    const QFont hint = arial(8.25, Bold);
    const Qt::Alignment centre = Qt::AlignHCenter;
    const Twips display = {3360, 6360, 3975, 4215};
    const ShapeKind oval = ShapeKind::Oval, circle = ShapeKind::Circle, rectangle = ShapeKind::Rectangle;
    std::array<Picture *, 3> imgCellule;

    // The cells, their nuclei in front, the arrows of fertilisation, the list, the karyotype
    // display area (blank until a tag is right-clicked) and the tags between their two hints;
    // then what a screen reader says of them.
    // clang-format off
    new Label(this, {.name = "Label7", .text = u"Ovule"_s,         .box = {11520, 1680}, .font = heading, .align = centre, .autoSize = true});
    new Label(this, {.name = "Label6", .text = u"Spermatozoïde"_s, .box = {5880, 1800},  .font = heading, .autoSize = true});
    imgCellule[2] = new Picture(this, {.name = "imgCellule(3)", .source = asset("spermatozoide.svg"), .box = {4320, 2160, 3315, 1215}});
    rond1 = new Shape(this, {.name = "rond1", .kind = oval, .box = {6240, 2280, 1215, 975}, .fill = Qt::white});
    lblRond[2] = tagNumber(this, "lblRond1", {6240, 2610, 1215, 285}, heading);
    imgCellule[1] = new Picture(this, {.name = "imgCellule(2)", .source = asset("cellule.svg"), .box = {11040, 2040, 1695, 1665}});
    rond2 = new Shape(this, {.name = "rond2", .kind = circle, .box = {11280, 2280, 1215, 1215}, .fill = Qt::white});
    lblRond[1] = tagNumber(this, "lblRond2", {11280, 2730, 1215, 285}, heading);
    auto *image8 = new Picture(this, {.name = "Image8", .source = asset("fleche_bas_droite.svg"), .box = {7200, 3480, 1425, 1305}});
    auto *image9 = new Picture(this, {.name = "Image9", .source = asset("fleche_bas_gauche.svg"), .box = {9960, 3480, 1305, 1305}});
    new Label(this, {.name = "Label2", .text = u"Fécondation"_s, .box = {8640, 3960}, .font = heading, .autoSize = true});
    imgCellule[0] = new Picture(this, {.name = "imgCellule(1)", .source = asset("cellule.svg"), .box = {8520, 4800, 1695, 1665}});
    rond3 = new Shape(this, {.name = "rond3", .kind = circle, .box = {8760, 5040, 1215, 1215}, .fill = Qt::white});
    lblRond[0] = tagNumber(this, "lblRond3", {8760, 5490, 1215, 285}, heading);
    new Label(this, {.name = "Label9", .text = u"Cellule-oeuf"_s,     .box = {8640, 6480},  .font = heading, .align = centre, .autoSize = true});
    new Label(this, {.name = "Label1", .text = u"Individu de sexe"_s, .box = {11040, 5160}, .font = text,    .autoSize = true});
    auto *image3 = new Picture(this, {.name = "Image3", .source = asset("fleche_droite.svg"), .box = {10320, 5640, 690, 180}});
    cb1 = new ComboList(this, {.name = "cb1", .box = {11040, 5520, 1575, 360}, .font = text, .items = {masculin, u"féminin"_s}, .editable = true});
    img1 =   new Picture(this, "img1", display,                  karyotypeDrawing(karyotype1));
    img2 =   new Picture(this, "img2", display,                  karyotypeDrawing(karyotype2));
    img3 =   new Picture(this, "img3", {3360, 6360, 3960, 4215}, karyotypeDrawing(karyotype3));
    cadre1 = new Shape(this, {.name = "cadre1", .kind = rectangle, .box = display, .fill = Qt::white, .border = {}});
    lblCaryotype = tagNumber(this, "lblCaryotype", {4905, 6435, 1440, 255}, arial(9, Bold)); // where no karyotype has a chromosome
    new Label(this, {.name = "Label4", .text = label4Text, .box = {7680, 7560, 2535, 450}, .font = hint, .align = centre});
    new Picture(this, {.name = "Image1", .source = asset("triangle_bas.svg"), .box = {8760, 8040, 180, 180}});
    imgCaryo[0] = new Picture(this, {.name = "imgCaryo(1)", .source = asset("caryotype1.svg"), .box = {8040, 8280, 1560, 375}});
    imgCaryo[1] = new Picture(this, {.name = "imgCaryo(2)", .source = asset("caryotype2.svg"), .box = {8040, 8760, 1560, 375}});
    imgCaryo[2] = new Picture(this, {.name = "imgCaryo(3)", .source = asset("caryotype3.svg"), .box = {8040, 9240, 1560, 375}});
    new Picture(this, {.name = "Image2", .source = asset("triangle_haut.svg"), .box = {8760, 9720, 180, 180}});
    new Label(this, {.name = "Label5", .text = label5Text, .box = {7680, 9960, 2460, 690}, .font = hint, .align = centre});
    // clang-format on
    setAccessibleText(imgCellule[2], u"Spermatozoïde"_s, imgCelluleHint);
    setAccessibleText(imgCellule[1], u"Ovule"_s, imgCelluleHint);
    setAccessibleText(imgCellule[0], u"Cellule-oeuf"_s, imgCelluleHint);
    setAccessibleText(rond1, nucleusNames[2]);
    setAccessibleText(rond2, nucleusNames[1]);
    setAccessibleText(rond3, nucleusNames[0]);
    setAccessibleText(img1, u"Caryotype 1"_s, img1Hint);
    setAccessibleText(img2, u"Caryotype 2"_s, img2Hint);
    setAccessibleText(img3, u"Caryotype 3"_s, img3Hint);
    setAccessibleText(image8, image8Name);
    setAccessibleText(image9, image9Name);
    setAccessibleText(image3, image3Name);
    setAccessibleText(cb1, cb1Name, cb1Hint);
    for (int k = 0; k < 3; ++k)
        setAccessibleText(imgCaryo[k], u"Étiquette caryotype %1"_s.arg(k + 1), imgCaryoHint.arg(k + 1));

    // The correction, beside the cells and the list.
    auto repLabel = [&](const char *name, const QString &shown, Twips at) {
        return new Label(this,
                         {.name = name,
                          .text = shown,
                          .box = at,
                          .font = text,
                          .color = red,
                          .align = centre,
                          .autoSize = true,
                          .hidden = true});
    };
    // clang-format off
    lblRep[2] = repLabel("lblRep3", u"caryotype 3"_s,         {5520, 3480});
    lblRep[1] = repLabel("lblRep2", u"22 chromosomes + Y"_s,  {5040, 3720});
    lblRep[3] = repLabel("lblRep4", u"caryotype 2"_s,         {12600, 3600});
    lblRep[4] = repLabel("lblRep5", u"22 chromosomes + X"_s,  {12240, 3840});
    lblRep[0] = repLabel("lblRep1", masculin,                 {11400, 5880});
    lblRep[6] = repLabel("lblRep7", u"caryotype 1"_s,         {11400, 6120});
    lblRep[5] = repLabel("lblRep6", u"44 chromosomes + XY"_s, {11040, 6360});
    // clang-format on

    // Tags are dragged with the card icon; each cell takes drops on its whole picture.
    auto *dragDrop = new DragDrop(this);
    const DragIcon card {asset("carte.svg"), {32, 32}};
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
    case 1:
        return rond3;
    case 2:
        return rond2;
    case 3:
        return rond1;
    default:
        return nullptr;
    }
}

void Exercice17::onTagPressed(int tag)
{
    img1->setVisible(tag == 1);
    img2->setVisible(tag == 2);
    img3->setVisible(tag == 3);
    cadre1->hide(); // for good: the area shows the last one asked for
    lblCaryotype->setText(u"caryotype %1"_s.arg(tag));
    lblCaryotype->show();
}

void Exercice17::onCellDrop(int cell, QWidget *, int tag)
{
    if (cell < 1 || cell > 3 || tag < 1 || tag > 3)
        return;
    m_cellTags[cell - 1] = tag;
    paintNucleus(cell, tag);
}

void Exercice17::paintNucleus(int cell, int tag)
{
    Shape *nucleus = nucleusOf(cell);
    nucleus->setFillColor(exercice17TagColour(tag));
    lblRond[cell - 1]->setText(QString::number(tag));
    lblRond[cell - 1]->show();
    setAccessibleText(nucleus, nucleusNames[cell - 1], u"Couleur du caryotype %1"_s.arg(tag));
}

void Exercice17::lockInputs()
{
    for (Picture *tag : imgCaryo)
        tag->setEnabled(false);
    cb1->setEnabled(false);
}

bool Exercice17::validate()
{
    return exercice17Right(m_cellTags, cb1->currentText());
}

// The nuclei show the right tags; what the pupil dropped stays his answer.
void Exercice17::showCorrection()
{
    for (int cell = 1; cell <= 3; ++cell)
        paintNucleus(cell, cell);
    for (Label *label : lblRep)
        label->show();
}
