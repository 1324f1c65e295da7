#include "exercises/exercice18.h"

#include "controls/accessibility.h"
#include "controls/dragdrop.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xd6, 0x10, 0x10);
const QColor nucleusFill(0xee, 0xe6, 0xdd);

// The chromosomes by index, 1 to 4.
const char *const chromosomePictures[] = {"chromosome9_A.svg", "chromosome9_O.svg", "chromosomeX.svg",
                                          "chromosomeY.svg"};
const QString chromosomeNames[] = {u"Chromosome 9 portant l'allèle A"_s, u"Chromosome 9 portant l'allèle O"_s,
                                   u"Chromosome X"_s, u"Chromosome Y"_s};

const Twips emptyPlace = {0, 0, 255, 1215};
const QString emptyPlaceHint = u"Vide : dépose ici un chromosome."_s;

const QString label6Text = u"Voici une cellule-mère de spermatozoïde d'un homme avec sa paire de chromosomes "
                           u"sexuels et ses chromosomes n°9. Déplace les chromosomes nécessaires pour reconstituer "
                           u"l'équipement chromosomique d'un spermatozoïde."_s;
const QString shape6Name = u"Cellule-mère de spermatozoïde"_s;
const QString shape6Hint = u"Son noyau contient deux chromosomes 9, l'un portant l'allèle A et l'autre l'allèle O, "
                           u"et les chromosomes X et Y."_s;
const QString image1Hint = u"Clic gauche maintenu : déplacer le chromosome vers une place du spermatozoïde."_s;
const QString image2Name = u"Flèche de la cellule-mère vers le spermatozoïde"_s;
const QString cmdEffacerName = u"Bouton Effacer"_s;
const QString cmdEffacerHint = u"Vide les quatre places du spermatozoïde."_s;
const QString label10Text = u"Chaque spermatozoïde reçoit l'un ou l'autre des chromosomes de chaque paire."_s;

FrameDesign design()
{
    FrameDesign d;
    d.number = 18;
    d.heading = u"La répartition des allèles dans les cellules sexuelles"_s;
    d.titleBox = {2250, 600, 10755, 510};
    d.messageBackground = "Shape10";
    d.questionFrame = "Shape8";
    d.questionFrameBox = {240, 6240, 2415, 3495};
    d.questionLabel = "Label6";
    d.questionBox = {360, 6360, 2295, 3135};
    d.question = label6Text;
    d.contentFrame = "Shape1";
    return d;
}

QString placeName(int place)
{
    return u"Place %1 du spermatozoïde"_s.arg(place);
}

} // namespace

bool exercice18Right(const std::array<int, 4> &places)
{
    const auto count = [&](int a, int b) {
        return std::count_if(places.begin(), places.end(), [&](int v) { return v == a || v == b; });
    };
    const auto filled = std::count_if(places.begin(), places.end(), [](int v) { return v != 0; });
    return count(1, 2) == 1 && count(3, 4) == 1 && filled == 2;
}

Exercice18::Exercice18()
    : ExerciseWindow("Exercice18", design())
{
    const QFont caption = arial(9.75, Bold);
    const QFont title = msSans(12, Bold);
    const Qt::Alignment centre = Qt::AlignHCenter;
    const ShapeKind circle = ShapeKind::Circle;
    const ShapeKind oval = ShapeKind::Oval;

    // The mother cell, its nucleus and its four chromosomes with their captions, the
    // spermatozoon and the four places of its head; then what a screen reader says of them.
    // clang-format off
    new Label(this, {.name = "Label8", .text = u"Cellule-mère de spermatozoïde"_s, .box = {4200, 2400, 2205, 660}, .font = title, .align = centre});
    auto *cell = new Shape(this, {.name = "Shape6", .kind = circle, .box = {7200, 1920, 3495, 2775}, .fill = QColor(0xf8, 0xf2, 0xd3)});
    new Shape(this, {.name = "Shape7", .kind = circle, .box = {7560, 2160, 2775, 2295}, .fill = QColor(0xef, 0xe9, 0xe7), .dashed = true});
    Image1[0] = new Picture(this, {.name = "Image1(1)", .source = asset(chromosomePictures[0]), .box = {8280, 2640, 210, 1185}, .stretch = false});
    Image1[1] = new Picture(this, {.name = "Image1(2)", .source = asset(chromosomePictures[1]), .box = {8640, 2640, 225, 1185}, .stretch = false});
    Image1[2] = new Picture(this, {.name = "Image1(3)", .source = asset(chromosomePictures[2]), .box = {9240, 3000, 210, 855},  .stretch = false});
    Image1[3] = new Picture(this, {.name = "Image1(4)", .source = asset(chromosomePictures[3]), .box = {9480, 3360, 210, 450},  .stretch = false});
    new Label(this, {.name = "Label14", .text = u"9"_s, .box = {8280, 2400}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label4",  .text = u"A"_s, .box = {8040, 3480}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label13", .text = u"9"_s, .box = {8640, 2400}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label2",  .text = u"O"_s, .box = {8880, 3480}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label3",  .text = u"X"_s, .box = {9240, 2760}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label5",  .text = u"Y"_s, .box = {9480, 3120}, .font = caption, .autoSize = true});
    new Picture(this, {.name = "Image2", .source = asset("fleche_pointillee.svg"), .box = {8880, 4680, 165, 705},   .accessibleName = image2Name});
    new Picture(this, {.name = "Image3", .source = asset("spermatozoide.svg"),     .box = {3960, 5400, 6570, 2010}, .accessibleName = u"Spermatozoïde"_s});
    new Label(this, {.name = "Label7", .text = u"Spermatozoïde"_s, .box = {5880, 5520}, .font = title, .align = centre, .autoSize = true});
    new Shape(this, {.name = "Shape2", .kind = oval, .box = {7920, 5520, 2415, 1695}, .fill = nucleusFill, .dashed = true});
    img[0] = new Picture(this, {.name = "img(1)", .box = {8400, 5760, 255, 1215}, .stretch = false, .border = true});
    img[1] = new Picture(this, {.name = "img(2)", .box = {8760, 5760, 255, 1215}, .stretch = false, .border = true});
    img[2] = new Picture(this, {.name = "img(3)", .box = {9120, 5760, 255, 1215}, .stretch = false, .border = true});
    img[3] = new Picture(this, {.name = "img(4)", .box = {9480, 5760, 255, 1215}, .stretch = false, .border = true});
    cmdEffacer = new PushButton(this, {.name = "cmdEffacer", .caption = u"Effacer"_s, .box = {10680, 6240, 975, 375}, .accessibleName = cmdEffacerName, .accessibleDescription = cmdEffacerHint});
    // clang-format on
    setAccessibleText(cell, shape6Name, shape6Hint);
    for (int k = 0; k < 4; ++k) {
        setAccessibleText(Image1[k], chromosomeNames[k], image1Hint);
        setAccessibleText(img[k], placeName(k + 1), emptyPlaceHint);
    }

    // The correction: an example spermatozoon with chromosome 9 carrying A and chromosome Y.
    // clang-format off
    frameRep = new Panel(this, {.name = "frameRep", .box = {3720, 7560, 7215, 3135}, .background = Qt::white, .hidden = true});
    new Shape(frameRep, {.name = "Shape4", .kind = ShapeKind::Rectangle, .box = {120, 240, 6975, 2895}, .border = red});
    new Picture(frameRep, {.name = "Image4", .source = asset("spermatozoide.svg"), .box = {240, 360, 6570, 2010}, .accessibleName = u"Exemple de spermatozoïde"_s});
    new Shape(frameRep, {.name = "Shape3", .kind = oval, .box = {4200, 480, 2415, 1695}, .fill = nucleusFill, .dashed = true});
    new Picture(frameRep, {.name = "Image6", .source = asset(chromosomePictures[0]), .box = {5040, 840, 210, 1185}, .stretch = false, .accessibleName = chromosomeNames[0]});
    new Picture(frameRep, {.name = "Image7", .source = asset(chromosomePictures[3]), .box = {5640, 1440, 210, 450}, .stretch = false, .accessibleName = chromosomeNames[3]});
    new Label(frameRep, {.name = "Label9",  .text = u"Exemple de spermatozoïde"_s, .box = {360, 360, 2895, 255},  .font = arial(9.75, Bold | Underline), .color = red});
    new Label(frameRep, {.name = "Label15", .text = u"9"_s,                        .box = {5040, 600},            .font = caption,                       .autoSize = true});
    new Label(frameRep, {.name = "Label11", .text = u"A"_s,                        .box = {4800, 1680},           .font = caption,                       .autoSize = true});
    new Label(frameRep, {.name = "Label12", .text = u"Y"_s,                        .box = {5640, 1200},           .font = caption,                       .autoSize = true});
    new Label(frameRep, {.name = "Label10", .text = label10Text,                   .box = {480, 2400, 6375, 615}, .font = caption,                       .color = red});
    // clang-format on

    // Chromosomes are dragged as the outline of their box; a place takes drops on its
    // current box.
    auto *dragDrop = new DragDrop(this);
    for (int k = 0; k < 4; ++k) {
        dragDrop->addSource(Image1[k], k + 1);
        dragDrop->addTarget(img[k], k + 1);
    }
    connect(dragDrop, &DragDrop::dropped, this, &Exercice18::onPlaceDrop);
    connect(cmdEffacer, &QPushButton::clicked, this, &Exercice18::onEffacer);
}
void Exercice18::onPlaceDrop(int place, QWidget *, int chromosome)
{
    if (place < 1 || place > 4 || chromosome < 1 || chromosome > 4)
        return;
    Picture *target = img[place - 1];
    target->setSource(asset(chromosomePictures[chromosome - 1])); // its natural size, from its top left corner
    target->setBorder(false);
    m_places[place - 1] = chromosome;
    setAccessibleText(target, placeName(place), chromosomeNames[chromosome - 1]);
}

void Exercice18::onEffacer()
{
    m_places = {};
    for (int p = 0; p < 4; ++p) {
        Picture *place = img[p];
        place->setSource({});
        place->setBorder(true);
        place->setDesignSize(px(emptyPlace).size());
        setAccessibleText(place, placeName(p + 1), emptyPlaceHint);
    }
}

void Exercice18::lockInputs()
{
    for (Picture *chromosome : Image1)
        chromosome->setEnabled(false);
    cmdEffacer->setEnabled(false);
}

bool Exercice18::validate()
{
    return exercice18Right(m_places);
}

void Exercice18::showCorrection()
{
    frameRep->show();
}
