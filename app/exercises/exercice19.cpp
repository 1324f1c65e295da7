#include "exercises/exercice19.h"

#include "controls/accessibility.h"
#include "controls/dragdrop.h"
#include "controls/elementname.h"
#include "controls/fonts.h"
#include "controls/panel.h"

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xff, 0x00, 0x00);
const QColor orange(0xe9, 0xb1, 0x67);
const QColor pink(0xff, 0xc0, 0xff);
const QColor green(0xc0, 0xff, 0xc0);
const QColor copyPink(0xec, 0xbb, 0xe9); // the correction's copy has its own, softer pink
const QColor frameRed(0xd6, 0x10, 0x10);

const QString label3Text = u"Rémi est daltonien comme l'était son grand-père maternel. Aucun des autres membres de "
                           u"cette famille n'est daltonien. Le daltonisme se caractérise par une mauvaise vision des "
                           u"couleurs. Le gène responsable de cette maladie héréditaire est porté par le chromosome "
                           u"sexuel X. L'allèle anormal d est récessif par rapport à l'allèle normal D."_s;

// Rémi is colour-blind like his mother's father, as the statement and the tree say.
const QString label11Text = u"Rémi et son grand-père maternel sont daltoniens. Les deux soeurs 5 et 6 sont "
                            u"obligatoirement porteuses de l'allèle anormal car leur père n'a pu leur transmettre "
                            u"que son chromosome X porteur de l'allèle anormal. Les autres hommes (3, 7, 9 et 12) ne "
                            u"sont pas atteints donc ils ne sont pas porteurs de l'allèle anormal. Pour les femmes "
                            u"(2, 4, 8 et 11), on ne peut savoir avec certitude si elles sont porteuses ou non de "
                            u"l'allèle anormal."_s;

const QString label4Text = u"Complète l'arbre généalogique de cette famille en remettant les bonnes couleurs sur "
                           u"chaque individu."_s;
const QString couleurTip = u"Clique gauche en maintenant appuyé et déplacement vers l'arbre généalogique"_s;
const QString couleurHint = u"À faire glisser sur une personne de l'arbre généalogique pour la colorier"_s;
const QString persoHint = u"Dépose ici une couleur de la légende"_s;

FrameDesign design()
{
    FrameDesign d;
    d.number = 19;
    d.heading = u"La transmission du daltonisme"_s;
    d.numberBox = {240, 240, 1320, 285};
    d.titleBox = {4395, 600, 6465, 510};
    d.rule = "Line35";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 1335};
    d.questionLabel = "Label4";
    d.questionFont = arial(9, Bold);
    d.questionBox = {360, 6360, 2055, 1215};
    d.question = label4Text;
    d.contentFrame = "Shape1";
    return d;
}

// The key, swatch k of `couleur` first: its picture (drawn at its natural size) and its
// top-left corner, then the meaning its label gives.
struct Swatch
{
    const char *picture;
    int left, top;
    const char *meaning;
};
// clang-format off
const Swatch key[5] = {
    {"homme_daltonien",      3360, 2040, "Homme daltonien"},
    {"homme_non_atteint",    3360, 2760, "Homme non atteint"},
    {"femme_porteuse",       3360, 3480, "Femme porteuse de l'allèle anormal mais non daltonienne"},
    {"femme_non_atteinte",   3360, 4320, "Femme non atteinte"},
    {"individu_non_atteint", 3240, 5040, "Individu non atteint mais pouvant être porteur de l'allèle anormal"},
};
// clang-format on

// The pupil's tree, person 1 first: the shape and top-left corner of its 735-twip frame
// `cadre`, and its place in the family. The target `perso` lies 120 twips inside the frame.
struct TreePerson
{
    ShapeKind shape;
    int left, top;
    const char *place;
};
// clang-format off
const TreePerson tree[12] = {
    {ShapeKind::Square, 7440,  1920, "le grand-père maternel de Rémi"},
    {ShapeKind::Circle, 8880,  1920, "la grand-mère maternelle de Rémi"},
    {ShapeKind::Square, 11760, 1920, "le grand-père paternel de Rémi"},
    {ShapeKind::Circle, 13200, 1920, "la grand-mère paternelle de Rémi"},
    {ShapeKind::Circle, 7440,  3600, "la tante maternelle de Rémi"},
    {ShapeKind::Circle, 8880,  3600, "la mère de Rémi"},
    {ShapeKind::Square, 11280, 3600, "le père de Rémi"},
    {ShapeKind::Circle, 12480, 3600, "la tante paternelle de Rémi"},
    {ShapeKind::Square, 13680, 3600, "l'oncle paternel de Rémi"},
    {ShapeKind::Square, 8880,  5280, "Rémi"},
    {ShapeKind::Circle, 10080, 5280, "la sœur de Rémi"},
    {ShapeKind::Square, 11280, 5280, "le frère de Rémi"},
};
// clang-format on

// The correction's copy, person 1 first: its frame (elements 12 to 23 of `cadre`), shape,
// fill and top-left corner, and the label that carries its number.
struct CopyPerson
{
    int cadre;
    ShapeKind shape;
    QColor fill;
    int left, top;
    const char *numberLabel;
    int labelLeft, labelTop;
    const char *meaning;
};
// clang-format off
const CopyPerson copy[12] = {
    {14, ShapeKind::Square, red,      240,  360,  "Label22", 480,  480,  "homme daltonien"},
    {12, ShapeKind::Circle, green,    1200, 360,  "Label21", 1440, 480,  "femme pouvant être porteuse"},
    {16, ShapeKind::Square, orange,   3480, 360,  "Label15", 3720, 480,  "homme non atteint"},
    {15, ShapeKind::Circle, green,    4440, 360,  "Label23", 4680, 480,  "femme pouvant être porteuse"},
    {18, ShapeKind::Circle, copyPink, 240,  1560, "Label20", 480,  1680, "femme porteuse"},
    {20, ShapeKind::Circle, copyPink, 1200, 1560, "Label19", 1440, 1680, "femme porteuse"},
    {19, ShapeKind::Square, orange,   3120, 1560, "Label18", 3360, 1680, "homme non atteint"},
    {17, ShapeKind::Circle, green,    3960, 1560, "Label17", 4200, 1680, "femme pouvant être porteuse"},
    {23, ShapeKind::Square, orange,   4800, 1560, "Label16", 5040, 1680, "homme non atteint"},
    {21, ShapeKind::Square, red,      1440, 2520, "Label24", 1635, 2640, "homme daltonien"},
    {22, ShapeKind::Circle, green,    2160, 2520, "Label12", 2355, 2640, "femme pouvant être porteuse"},
    {13, ShapeKind::Square, orange,   2760, 2520, "Label25", 2955, 2640, "homme non atteint"},
};
// clang-format on

QColor colourOf(TreeColouring colouring)
{
    switch (colouring) {
    case TreeColouring::ColourBlind:
        return red;
    case TreeColouring::Unaffected:
        return orange;
    case TreeColouring::Carrier:
        return pink;
    case TreeColouring::PossibleCarrier:
        return green;
    case TreeColouring::White:
        break;
    }
    return Qt::white;
}

} // namespace

TreeColouring exercice19SwatchColouring(int swatch)
{
    // Each swatch is tested on its own; the two orange ones give the same.
    switch (swatch) {
    case 0:
        return TreeColouring::ColourBlind;
    case 1:
        return TreeColouring::Unaffected;
    case 2:
        return TreeColouring::Carrier;
    case 3:
        return TreeColouring::Unaffected;
    case 4:
        return TreeColouring::PossibleCarrier;
    default:
        return TreeColouring::White;
    }
}

QColor exercice19SwatchColour(int swatch)
{
    const TreeColouring colouring = exercice19SwatchColouring(swatch);
    return colouring == TreeColouring::White ? QColor() : colourOf(colouring);
}

bool exercice19Right(const std::array<TreeColouring, 12> &persons)
{
    using enum TreeColouring;
    static const std::array<TreeColouring, 12> expected = {
            ColourBlind, PossibleCarrier, Unaffected, PossibleCarrier, Carrier,         Carrier,
            Unaffected,  PossibleCarrier, Unaffected, ColourBlind,     PossibleCarrier, Unaffected};
    return persons == expected;
}

Exercice19::Exercice19()
    : ExerciseWindow("Exercice19", design())
{
    const QFont keyFont = arial(9, Bold);
    const QFont text = arial(9.75, Bold);
    const Qt::Alignment centre = Qt::AlignHCenter;

    // The key: the swatches, then their meanings beside them.
    new Shape(this, {.name = "Shape4", .kind = ShapeKind::Rectangle, .box = {3240, 1920, 3255, 4095}});
    for (int k = 0; k < 5; ++k) {
        const Swatch &s = key[k];
        const QString meaning = QString::fromUtf8(s.meaning);
        couleur[k] = new Picture(this,
                                 {.name = elementName("couleur", k).constData(),
                                  .source = asset(QLatin1String(s.picture) + QLatin1String(".svg")),
                                  .box = {s.left, s.top, 0, 0},
                                  .stretch = false,
                                  .toolTip = couleurTip,
                                  .accessibleName = u"Couleur de la légende : "_s + meaning.toLower(),
                                  .accessibleDescription = couleurHint});
    }
    // clang-format off
    new Label(this, {.name = "Label5", .text = QString::fromUtf8(key[0].meaning), .box = {4200, 2160, 0, 0},      .font = keyFont, .align = centre, .autoSize = true});
    new Label(this, {.name = "Label6", .text = QString::fromUtf8(key[1].meaning), .box = {4200, 2880, 0, 0},      .font = keyFont, .align = centre, .autoSize = true});
    new Label(this, {.name = "Label7", .text = QString::fromUtf8(key[2].meaning), .box = {4200, 3480, 1920, 960}, .font = keyFont});
    new Label(this, {.name = "Label8", .text = QString::fromUtf8(key[3].meaning), .box = {4200, 4560, 0, 0},      .font = keyFont, .align = centre, .autoSize = true});
    new Label(this, {.name = "Label9", .text = QString::fromUtf8(key[4].meaning), .box = {4320, 5160, 2085, 840}, .font = keyFont}); // four lines: taller than designed
    // clang-format on

    // The tree: white frames with their targets, no numbers, Rémi's name under him.
    for (int i = 0; i < 12; ++i) {
        const TreePerson &p = tree[i];
        cadre[i] = new Shape(this,
                             {.name = elementName("cadre", i).constData(),
                              .kind = p.shape,
                              .box = {p.left, p.top, 735, 735},
                              .fill = Qt::white});
        perso[i] = new Picture(this,
                               {.name = elementName("perso", i).constData(),
                                .box = {p.left + 120, p.top + 120, 495, 495},
                                .accessibleName = u"Arbre généalogique : "_s + QString::fromUtf8(p.place),
                                .accessibleDescription = persoHint});
    }
    // clang-format off
    new Label(this, {.name = "Label2", .text = u"Rémi"_s, .box = {8880, 6000, 735, 255}, .font = text, .align = centre});
    new Line(this, {.name = "Line1",  .x1 = 8160,  .y1 = 2280, .x2 = 8880,  .y2 = 2280});
    new Line(this, {.name = "Line2",  .x1 = 8520,  .y1 = 2280, .x2 = 8520,  .y2 = 3360});
    new Line(this, {.name = "Line3",  .x1 = 7800,  .y1 = 3360, .x2 = 9240,  .y2 = 3360});
    new Line(this, {.name = "Line4",  .x1 = 7800,  .y1 = 3360, .x2 = 7800,  .y2 = 3600});
    new Line(this, {.name = "Line5",  .x1 = 9240,  .y1 = 3360, .x2 = 9240,  .y2 = 3600});
    new Line(this, {.name = "Line6",  .x1 = 12480, .y1 = 2280, .x2 = 13200, .y2 = 2280});
    new Line(this, {.name = "Line7",  .x1 = 12840, .y1 = 2280, .x2 = 12840, .y2 = 3360});
    new Line(this, {.name = "Line8",  .x1 = 11640, .y1 = 3360, .x2 = 14040, .y2 = 3360});
    new Line(this, {.name = "Line9",  .x1 = 11640, .y1 = 3360, .x2 = 11640, .y2 = 3600});
    new Line(this, {.name = "Line10", .x1 = 12840, .y1 = 3360, .x2 = 12840, .y2 = 3600});
    new Line(this, {.name = "Line11", .x1 = 14040, .y1 = 3360, .x2 = 14040, .y2 = 3600});
    new Line(this, {.name = "Line12", .x1 = 9600,  .y1 = 3960, .x2 = 11280, .y2 = 3960});
    new Line(this, {.name = "Line13", .x1 = 10440, .y1 = 3960, .x2 = 10440, .y2 = 5040});
    new Line(this, {.name = "Line14", .x1 = 9240,  .y1 = 5040, .x2 = 11640, .y2 = 5040});
    new Line(this, {.name = "Line15", .x1 = 9240,  .y1 = 5040, .x2 = 9240,  .y2 = 5280});
    new Line(this, {.name = "Line16", .x1 = 10440, .y1 = 5040, .x2 = 10440, .y2 = 5280});
    new Line(this, {.name = "Line17", .x1 = 11640, .y1 = 5040, .x2 = 11640, .y2 = 5280});
    // clang-format on

    // Only the targets take drops, never the frames' rims around them nor the correction's copy.
    auto *dragDrop = new DragDrop(this);
    const DragIcon palette {asset(u"palette.svg"_s), {32, 32}};
    for (int k = 0; k < 5; ++k)
        dragDrop->addSource(couleur[k], k, palette);
    for (int i = 0; i < 12; ++i)
        dragDrop->addTarget(perso[i], i);
    connect(dragDrop, &DragDrop::dropped, this, &Exercice19::onPersoDrop);

    new Label(this, {.name = "Label3", .text = label3Text, .box = {3360, 6480, 11535, 855}, .font = text});

    // The correction, on a white borderless frame; places relative to it.
    frameRep = new Panel(
            this, {.name = "frameRep", .box = {3720, 7320, 10815, 3375}, .background = Qt::white, .hidden = true});
    new Shape(frameRep,
              {.name = "Shape3", .kind = ShapeKind::Rectangle, .box = {120, 240, 10455, 3015}, .border = frameRed});
    const QFont numberFont = arial(8.25, Bold);
    for (int i = 0; i < 12; ++i) {
        const CopyPerson &p = copy[i];
        auto *frame = new Shape(frameRep,
                                {.name = elementName("cadre", p.cadre).constData(),
                                 .kind = p.shape,
                                 .box = {p.left, p.top, 495, 495},
                                 .fill = p.fill});
        setAccessibleText(frame, u"Correction, personne %1 : %2"_s.arg(i + 1).arg(QString::fromUtf8(p.meaning)));
        new Label(frameRep,
                  {.name = p.numberLabel,
                   .text = QString::number(i + 1),
                   .box = {p.labelLeft, p.labelTop, 0, 0},
                   .font = numberFont,
                   .align = centre,
                   .autoSize = true});
    }
    // clang-format off
    new Label(frameRep, {.name = "Label10", .text = u"Rémi"_s, .box = {1440, 3000, 495, 255}, .font = numberFont, .align = centre});
    new Line(frameRep, {.name = "Line18", .x1 = 720,  .y1 = 600,  .x2 = 1200, .y2 = 600});
    new Line(frameRep, {.name = "Line19", .x1 = 960,  .y1 = 600,  .x2 = 960,  .y2 = 1320});
    new Line(frameRep, {.name = "Line20", .x1 = 480,  .y1 = 1320, .x2 = 1440, .y2 = 1320});
    new Line(frameRep, {.name = "Line21", .x1 = 480,  .y1 = 1320, .x2 = 480,  .y2 = 1560});
    new Line(frameRep, {.name = "Line22", .x1 = 1440, .y1 = 1320, .x2 = 1440, .y2 = 1560});
    new Line(frameRep, {.name = "Line23", .x1 = 3960, .y1 = 600,  .x2 = 4440, .y2 = 600});
    new Line(frameRep, {.name = "Line24", .x1 = 4200, .y1 = 600,  .x2 = 4200, .y2 = 1320});
    new Line(frameRep, {.name = "Line25", .x1 = 3360, .y1 = 1320, .x2 = 5040, .y2 = 1320});
    new Line(frameRep, {.name = "Line26", .x1 = 3360, .y1 = 1320, .x2 = 3360, .y2 = 1560});
    new Line(frameRep, {.name = "Line28", .x1 = 4200, .y1 = 1320, .x2 = 4200, .y2 = 1560});
    new Line(frameRep, {.name = "Line27", .x1 = 5040, .y1 = 1320, .x2 = 5040, .y2 = 1560});
    new Line(frameRep, {.name = "Line29", .x1 = 1680, .y1 = 1800, .x2 = 3120, .y2 = 1800});
    new Line(frameRep, {.name = "Line30", .x1 = 2400, .y1 = 1800, .x2 = 2400, .y2 = 2280});
    new Line(frameRep, {.name = "Line31", .x1 = 1680, .y1 = 2280, .x2 = 3000, .y2 = 2280});
    new Line(frameRep, {.name = "Line32", .x1 = 1680, .y1 = 2280, .x2 = 1680, .y2 = 2520});
    new Line(frameRep, {.name = "Line33", .x1 = 2400, .y1 = 2280, .x2 = 2400, .y2 = 2520});
    new Line(frameRep, {.name = "Line34", .x1 = 3000, .y1 = 2280, .x2 = 3000, .y2 = 2520});
    new Label(frameRep, {.name = "Label11", .text = label11Text, .box = {5880, 480, 4455, 2655}, .font = text, .color = frameRed});
    // clang-format on
}

void Exercice19::onPersoDrop(int person, QWidget *, int swatchIndex)
{
    const TreeColouring colouring = exercice19SwatchColouring(swatchIndex);
    if (phase() != ExercisePhase::Answering || person < 0 || person >= int(cadre.size())
        || colouring == TreeColouring::White)
        return;
    m_persons[person] = colouring;
    cadre[person]->setFillColor(colourOf(colouring));
    // A screen reader tells the colour given, as the frame shows it.
    const QString meaning = QString::fromUtf8(key[swatchIndex].meaning).toLower();
    perso[person]->setAccessibleDescription(u"Colorié : %1. %2"_s.arg(meaning, persoHint));
}

void Exercice19::lockInputs()
{
    for (Picture *swatch : couleur)
        swatch->setEnabled(false);
}

bool Exercice19::validate()
{
    return exercice19Right(m_persons);
}

void Exercice19::showCorrection()
{
    frameRep->show();
}
