#include "exercises/exercice18.h"

#include "controls/accessibility.h"
#include "controls/dragdrop.h"
#include "controls/fonts.h"
#include "controls/inputs.h"
#include "controls/panel.h"

#include <algorithm>

namespace {

const QColor red(0xd6, 0x10, 0x10);
const QColor nucleusFill(0xee, 0xe6, 0xdd);

// The chromosomes by index, 1 to 4.
const char *const chromosomePictures[] = {"chromosome9_A.svg", "chromosome9_O.svg", "chromosomeX.svg", "chromosomeY.svg"};
const QString chromosomeNames[] = {QStringLiteral("Chromosome 9 portant l'allèle A"), QStringLiteral("Chromosome 9 portant l'allèle O"),
                                   QStringLiteral("Chromosome X"), QStringLiteral("Chromosome Y")};

const Twips emptyPlace = {0, 0, 255, 1215};
const QString emptyPlaceHint = QStringLiteral("Vide : dépose ici un chromosome.");

FrameDesign design()
{
    FrameDesign d;
    d.number = 18;
    d.heading = QStringLiteral("La répartition des allèles dans les cellules sexuelles");
    d.titleBox = {2250, 600, 10755, 510};
    d.messageBackground = "Shape10";
    d.questionFrame = "Shape8";
    d.questionFrameBox = {240, 6240, 2415, 3495};
    d.questionLabel = "Label6";
    d.questionBox = {360, 6360, 2295, 3135};
    d.question = QStringLiteral("Voici une cellule-mère de spermatozoïde d'un homme avec sa paire de chromosomes sexuels et ses chromosomes n°9. Déplace les chromosomes nécessaires pour reconstituer l'équipement chromosomique d'un spermatozoïde.");
    d.contentFrame = "Shape1";
    return d;
}

QString placeName(int place)
{
    return QStringLiteral("Place %1 du spermatozoïde").arg(place);
}

} // namespace

bool exercice18Right(const std::array<int, 4> &places)
{
    const auto count = [&](int a, int b) { return std::count_if(places.begin(), places.end(), [&](int v) { return v == a || v == b; }); };
    const auto filled = std::count_if(places.begin(), places.end(), [](int v) { return v != 0; });
    return count(1, 2) == 1 && count(3, 4) == 1 && filled == 2;
}

Exercice18::Exercice18()
    : ExerciseWindow("Exercice18", design())
{
    const QFont caption = arial(9.75, Bold);
    const QString dragHint = QStringLiteral("Clic gauche maintenu : déplacer le chromosome vers une place du spermatozoïde.");

    // The mother cell, its nucleus and its four chromosomes with their captions.
    new Label(this, {.name = "Label8", .text = QStringLiteral("Cellule-mère de spermatozoïde"), .box = {4200, 2400, 2205, 660}, .font = msSans(12, Bold), .align = Qt::AlignHCenter});
    auto *cell = new Shape(this, {.name = "Shape6", .kind = ShapeKind::Circle, .box = {7200, 1920, 3495, 2775}, .fill = QColor(0xf8, 0xf2, 0xd3)});
    new Shape(this, {.name = "Shape7", .kind = ShapeKind::Circle, .box = {7560, 2160, 2775, 2295}, .fill = QColor(0xef, 0xe9, 0xe7), .dashed = true});
    setAccessibleText(cell, QStringLiteral("Cellule-mère de spermatozoïde"), QStringLiteral("Son noyau contient deux chromosomes 9, l'un portant l'allèle A et l'autre l'allèle O, et les chromosomes X et Y."));
    const Twips chromosomeBoxes[] = {{8280, 2640, 210, 1185}, {8640, 2640, 225, 1185}, {9240, 3000, 210, 855}, {9480, 3360, 210, 450}};
    const char *chromosomeControls[] = {"Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)"};
    for (int k = 0; k < 4; ++k)
        Image1[k] = new Picture(this, {.name = chromosomeControls[k], .source = asset(chromosomePictures[k]), .box = chromosomeBoxes[k], .stretch = false,
                                       .accessibleName = chromosomeNames[k], .accessibleDescription = dragHint});
    new Label(this, {.name = "Label14", .text = QStringLiteral("9"), .box = {8280, 2400}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label4",  .text = QStringLiteral("A"), .box = {8040, 3480}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label13", .text = QStringLiteral("9"), .box = {8640, 2400}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label2",  .text = QStringLiteral("O"), .box = {8880, 3480}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label3",  .text = QStringLiteral("X"), .box = {9240, 2760}, .font = caption, .autoSize = true});
    new Label(this, {.name = "Label5",  .text = QStringLiteral("Y"), .box = {9480, 3120}, .font = caption, .autoSize = true});

    // The spermatozoon and the four places of its head.
    new Picture(this, {.name = "Image2", .source = asset("fleche_pointillee.svg"), .box = {8880, 4680, 165, 705}, .accessibleName = QStringLiteral("Flèche de la cellule-mère vers le spermatozoïde")});
    new Picture(this, {.name = "Image3", .source = asset("spermatozoide.svg"), .box = {3960, 5400, 6570, 2010}, .accessibleName = QStringLiteral("Spermatozoïde")});
    new Label(this, {.name = "Label7", .text = QStringLiteral("Spermatozoïde"), .box = {5880, 5520}, .font = msSans(12, Bold), .align = Qt::AlignHCenter, .autoSize = true});
    new Shape(this, {.name = "Shape2", .kind = ShapeKind::Oval, .box = {7920, 5520, 2415, 1695}, .fill = nucleusFill, .dashed = true});
    const char *placeControls[] = {"img(1)", "img(2)", "img(3)", "img(4)"};
    for (int p = 0; p < 4; ++p)
        img[p] = new Picture(this, {.name = placeControls[p], .box = {8400 + 360 * p, 5760, 255, 1215}, .stretch = false,
                                    .accessibleName = placeName(p + 1), .accessibleDescription = emptyPlaceHint, .border = true});
    cmdEffacer = new PushButton(this, {.name = "cmdEffacer", .caption = QStringLiteral("Effacer"), .box = {10680, 6240, 975, 375},
                                       .accessibleName = QStringLiteral("Bouton Effacer"), .accessibleDescription = QStringLiteral("Vide les quatre places du spermatozoïde.")});

    // The correction: an example spermatozoon with chromosome 9 carrying A and chromosome Y.
    frameRep = new Panel(this, {.name = "frameRep", .box = {3720, 7560, 7215, 3135}, .background = Qt::white, .hidden = true});
    new Shape(frameRep, {.name = "Shape4", .kind = ShapeKind::Rectangle, .box = {120, 240, 6975, 2895}, .border = red});
    new Picture(frameRep, {.name = "Image4", .source = asset("spermatozoide.svg"), .box = {240, 360, 6570, 2010}, .accessibleName = QStringLiteral("Exemple de spermatozoïde")});
    new Shape(frameRep, {.name = "Shape3", .kind = ShapeKind::Oval, .box = {4200, 480, 2415, 1695}, .fill = nucleusFill, .dashed = true});
    new Picture(frameRep, {.name = "Image6", .source = asset(chromosomePictures[0]), .box = {5040, 840, 210, 1185}, .stretch = false, .accessibleName = chromosomeNames[0]});
    new Picture(frameRep, {.name = "Image7", .source = asset(chromosomePictures[3]), .box = {5640, 1440, 210, 450}, .stretch = false, .accessibleName = chromosomeNames[3]});
    new Label(frameRep, {.name = "Label9", .text = QStringLiteral("Exemple de spermatozoïde"), .box = {360, 360, 2895, 255}, .font = arial(9.75, Bold | Underline), .color = red});
    new Label(frameRep, {.name = "Label15", .text = QStringLiteral("9"), .box = {5040, 600}, .font = caption, .autoSize = true});
    new Label(frameRep, {.name = "Label11", .text = QStringLiteral("A"), .box = {4800, 1680}, .font = caption, .autoSize = true});
    new Label(frameRep, {.name = "Label12", .text = QStringLiteral("Y"), .box = {5640, 1200}, .font = caption, .autoSize = true});
    new Label(frameRep, {.name = "Label10", .text = QStringLiteral("Chaque spermatozoïde reçoit l'un ou l'autre des chromosomes de chaque paire."), .box = {480, 2400, 6375, 615}, .font = caption, .color = red});

    // Chromosomes are dragged as the outline of their box; a place takes drops on its
    // current box.
    dragDrop = new DragDrop(this);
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
        place->resize(px(emptyPlace).size());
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
