/*
 * Lets the pupil press one of five small karyotypes and checks the last proposal pressed. The
 * constructor builds everything up front: small pictures, enlarged ones stacked in one viewing
 * area, and a hidden correction panel. One number from 1 to 5 ties a small picture to its title,
 * its enlarged copy and its drawing. A press hands that number to onSmallPicturePressed, which
 * switches the viewing area and may update chosenKaryotype, the value validate() later checks.
 */
#include "exercises/exercice7.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/panel.h"
#include "exercises/exercice7_pictures.h"

using namespace Qt::StringLiterals;

namespace {

const QColor red(0xd6, 0x10, 0x10);

// Evaluated as an argument of the base class constructor, before the members of Exercice7 are
// initialised, so it is a free function that needs no window.
FrameDesign design()
{
    FrameDesign d;
    d.number = 7;
    d.heading = u"Programme génétique et divisions cellulaires"_s;
    d.titleBox = {2925, 600, 9405, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 3855};
    d.questionLabel = "Label5";
    // Inset by 120 on every side of questionFrameBox: 240 + 120 = 360 at the left, 2415 - 240 =
    // 2175 in width. Change both boxes together.
    d.questionBox = {360, 6360, 2175, 3615};
    d.question = u"Voici les caryotypes d'une cellule-oeuf, d'une cellule embryonnaire issue de cette cellule-oeuf. "
                 u"Retrouve le caryotype que doit posséder une cellule épidermique du nouveau-né lui-même issu du "
                 u"développement de cette cellule-oeuf en cliquant sur l'une des propositions de caryotypes."_s;
    d.contentFrame = "Shape1";
    d.correctionMessage = u"Regarde la corection puis clique sur Continuer pour passer à la suite."_s;
    return d;
}

// The title of each karyotype, as lblCaryo shows it; index 0 is the first proposal.
const std::array<QString, 5> titles = {u"Caryotype 1"_s, u"Caryotype 2"_s, u"Caryotype 3"_s,
                                       u"Caryotype de cellule-oeuf"_s, u"Caryotype de cellule embryonnaire"_s};

const QString label4Text = u"Propositions de caryotypes"_s;
const QString label7Text = u"44 chromosomes + XY"_s;
const QString label9Text = u"Toutes les cellules de l'organisme, à l'exception des gamètes, possèdent les mêmes "
                           u"chromosomes que la cellule-oeuf donc la même programme génétique."_s;

// The proposal that a skin cell of the newborn carries: the egg cell's own chromosomes.
constexpr int rightProposal = 1;

} // namespace

// Takes a plain number, so the rule can be checked without building a window. The starting value 0
// gives false, like 2 and 3.
bool exercice7Right(int chosenKaryotype)
{
    return chosenKaryotype == rightProposal;
}

Exercice7::Exercice7()
    : ExerciseWindow("Exercice7", design())
{
    using namespace Exercice7Pictures;
    const QFont caption = arial(9, Bold);
    const QFont underlined = arial(9, Bold | Underline);
    const QFont answer = arial(9.75, Bold);
    const Qt::Alignment centred = Qt::AlignHCenter;
    // clang-format off
    new Label(this, {.name = "Label8",  .text = titles[0], .box = {10080, 1800, 1035, 225}, .font = caption, .align = centred});
    new Label(this, {.name = "Label11", .text = titles[1], .box = {11760, 1800, 1035, 225}, .font = caption, .align = centred});
    new Label(this, {.name = "Label12", .text = titles[2], .box = {13440, 1800, 1035, 225}, .font = caption, .align = centred});
    // clang-format on

    // The small pictures take a press of any button.
    const auto small = [this](int n, const char *name, const Twips &box) {
        // Both sizes draw from karyotype(n), so the enlarged picture shows the same chromosomes as
        // the one pressed.
        auto *picture = new Picture(this, name, box, karyotypeDrawing(karyotype(n)));
        setAccessibleText(picture, titles[n - 1] + u" à agrandir"_s,
                          n <= 3 ? u"Proposition %1 : un appui choisit ce caryotype et l'agrandit"_s.arg(n)
                                 : u"Un appui agrandit ce caryotype"_s);
        // n is captured by copy because the lambda outlives this call of small(); a reference
        // would dangle by the time of the press.
        connect(picture, &Picture::mousePressed, this, [this, n] { onSmallPicturePressed(n); });
        return picture;
    };
    // clang-format off
    img4 = small(4, "img4", {3840, 2040, 1215, 1545});
    img5 = small(5, "img5", {5760, 2040, 1395, 1575});
    img1 = small(1, "img1", {9960, 2040, 1275, 1545});
    img2 = small(2, "img2", {11640, 2040, 1290, 1545});
    img3 = small(3, "img3", {13320, 2040, 1290, 1545});
    // clang-format on

    // Label4 is a little wider than designed, so that it keeps to one line.
    // clang-format off
    new Label(this, {.name = "Label2", .text = titles[3],  .box = {3600, 3600, 1740, 465},  .font = caption,    .align = centred});
    new Label(this, {.name = "Label3", .text = titles[4],  .box = {5520, 3600, 2055, 555},  .font = caption,    .align = centred});
    new Label(this, {.name = "Label4", .text = label4Text, .box = {11280, 3720, 2385, 225}, .font = underlined, .align = centred});
    // clang-format on

    // The viewing area: one enlarged karyotype at a time, under its title.
    const QColor titleBackground(0xef, 0xe9, 0xe7);
    // clang-format off
    lblCaryo = new Label(this, {.name = "lblCaryo", .box = {4440, 5400, 3975, 375}, .font = answer, .background = titleBackground, .align = centred, .border = true});
    new Shape(this, {.name = "Shape6", .box = {4320, 5880, 4335, 4575}});
    // clang-format on
    const auto enlarged = [this](int n, const char *name, const Twips &box) {
        auto *picture = new Picture(this, name, box, karyotypeDrawing(karyotype(n)), true);
        setAccessibleText(picture, titles[n - 1] + u" agrandi"_s);
        return picture;
    };
    // clang-format off
    Image1 = enlarged(1, "Image1", {4560, 6000, 3915, 4305});
    // The five boxes lie almost on top of each other, so at most one of these pictures may be
    // visible at a time.
    Image2 = enlarged(2, "Image2", {4440, 6000, 3930, 4305});
    Image3 = enlarged(3, "Image3", {4440, 6000, 3930, 4305});
    Image4 = enlarged(4, "Image4", {4440, 6000, 3975, 4305});
    Image5 = enlarged(5, "Image5", {4440, 6000, 4035, 4335});
    // clang-format on

    // The correction: the first proposal again, its sex chromosomes circled and named.
    // clang-format off
    frameRep = new Panel(this, {.name = "frameRep", .box = {9120, 5160, 5295, 5415}, .background = Qt::white, .hidden = true});
    // As a child of frameRep it is placed relative to the panel, not the window, and it stays
    // unseen as long as the panel is hidden.
    new Shape(frameRep, {.name = "Shape4", .box = {120, 0, 4815, 5295}, .border = red});
    new Label(frameRep, {.name = "Label9", .text = label9Text, .box = {240, 240, 4575, 855},  .font = caption, .color = red});
    auto *Image13 = new Picture(frameRep, "Image13", {240, 1080, 4635, 4185}, correctionKaryotype());
    // Created after Image13 so that it is stacked above it. Its place depends on
    // correctionKaryotypeBox(): if one moves, the circle no longer surrounds X and Y.
    new Shape(frameRep, {.name = "Shape5", .kind = ShapeKind::Circle, .box = {3480, 4200, 1095, 975}, .border = red, .borderWidth = 2});
    new Label(frameRep, {.name = "Label6", .text = titles[0],  .box = {840, 4560, 1125, 240}, .font = answer,  .color = red});
    new Label(frameRep, {.name = "Label7", .text = label7Text, .box = {360, 4800, 2085, 240}, .font = answer,  .color = red});
    // Joins Label7 to the circle: the label ends at 360 + 2085 = 2445, the line starts at 2520 and
    // stops at 3600, just past the circle's left edge at 3480.
    new Line(frameRep, {.name = "Line1", .x1 = 2520, .y1 = 4920, .x2 = 3600, .y2 = 4680, .width = 2, .color = red});
    // clang-format on
    setAccessibleText(Image13, u"Caryotype 1 : 44 chromosomes + XY"_s);
}

// Shows the pressed karyotype enlarged with its title; a proposal also becomes the answer.
void Exercice7::onSmallPicturePressed(int picture)
{
    const std::array<Picture *, 5> enlarged = enlargedPictures();
    // Sets all five on each press, so the picture shown before is hidden without having to be
    // remembered.
    for (int n = 1; n <= 5; ++n)
        enlarged[n - 1]->setVisible(n == picture);
    lblCaryo->setText(titles[picture - 1]);
    // Pictures 4 and 5 are there to be looked at and leave the answer alone: after pressing 1 and
    // then 4, the viewing area shows 4 but the answer is still 1.
    if (picture <= 3)
        chosenKaryotype = qint16(picture);
}

// A disabled widget gets no mouse presses, so the answer and the enlarged picture stay as they
// were.
void Exercice7::lockInputs()
{
    for (Picture *picture : smallPictures())
        picture->setEnabled(false);
}

bool Exercice7::validate()
{
    return exercice7Right(chosenKaryotype);
}

// Showing the panel is enough, since its children were not hidden one by one.
void Exercice7::showCorrection()
{
    frameRep->show();
}
