#include "exercises/exercice7.h"

#include "controls/accessibility.h"
#include "controls/fonts.h"
#include "controls/panel.h"

namespace {

const QColor red(0xd6, 0x10, 0x10);

FrameDesign design()
{
    FrameDesign d;
    d.number = 7;
    d.heading = QStringLiteral("Programme génétique et divisions cellulaires");
    d.titleBox = {2925, 600, 9405, 510};
    d.messageBackground = "Shape81";
    d.questionFrame = "Shape2";
    d.questionFrameBox = {240, 6240, 2415, 3855};
    d.questionLabel = "Label5";
    d.questionBox = {360, 6360, 2175, 3615};
    d.question = QStringLiteral(
        "Voici les caryotypes d'une cellule-oeuf, d'une cellule embryonnaire issue de cette cellule-oeuf. "
        "Retrouve le caryotype que doit posséder une cellule épidermique du nouveau-né lui-même issu du "
        "développement de cette cellule-oeuf en cliquant sur l'une des propositions de caryotypes.");
    d.contentFrame = "Shape1";
    d.correctionMessage = QStringLiteral("Regarde la corection puis clique sur Continuer pour passer à la suite.");
    return d;
}

// The title of each karyotype, as lblCaryo shows it; index 0 is the first proposal.
const std::array<QString, 5> titles = {
    QStringLiteral("Caryotype 1"), QStringLiteral("Caryotype 2"), QStringLiteral("Caryotype 3"),
    QStringLiteral("Caryotype de cellule-oeuf"), QStringLiteral("Caryotype de cellule embryonnaire")};

} // namespace

KaryotypeSpec exercice7Karyotype(int picture)
{
    // The proposals are drawn alike, the sex chromosomes on a line of their own at the lower
    // right: the lower left corner stays free for the labels of the correction. The two
    // cells are photographed karyotypes of one make-up, cut out and laid out in two ways.
    const QColor photoPaper(0xee, 0xee, 0xea);
    switch (picture) {
    case 1: return {.makeUp = QStringLiteral("46,YX"), .arrangement = KaryotypeArrangement::SexApart, .sexLabels = SexLabels::EachLetter, .lowerLeftFree = 0.63};
    case 2: return {.makeUp = QStringLiteral("23,X"), .arrangement = KaryotypeArrangement::SexApart, .lowerLeftFree = 0.63};
    case 3: return {.makeUp = QStringLiteral("46,XX"), .arrangement = KaryotypeArrangement::SexApart, .lowerLeftFree = 0.63};
    case 4: return {.makeUp = QStringLiteral("46,XY"), .style = KaryotypeStyle::Photograph, .background = photoPaper, .sexLabels = SexLabels::EachLetter};
    default: return {.makeUp = QStringLiteral("46,XY"), .style = KaryotypeStyle::Photograph, .background = photoPaper, .arrangement = KaryotypeArrangement::Groups};
    }
}

QRectF exercice7CorrectionKaryotypeBox(const QRectF &picture)
{
    // A few pixels above the bottom: the circle closes round X and Y with their letters.
    return picture.adjusted(0, 0, 0, -7);
}

bool exercice7Right(int chosenKaryotype)
{
    return chosenKaryotype == 1;
}

Exercice7::Exercice7()
    : ExerciseWindow("Exercice7", design())
{
    const QFont caption = arial(9, Bold);
    new Label(this, {.name = "Label8",  .text = titles[0], .box = {10080, 1800, 1035, 225}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label11", .text = titles[1], .box = {11760, 1800, 1035, 225}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label12", .text = titles[2], .box = {13440, 1800, 1035, 225}, .font = caption, .align = Qt::AlignHCenter});

    // The small pictures take a press of any button.
    const auto small = [this](int n, const char *name, const Twips &box) {
        m_small[n - 1] = new Picture(this, name, box, karyotypeDrawing(exercice7Karyotype(n)));
        setAccessibleText(m_small[n - 1], titles[n - 1] + QStringLiteral(" à agrandir"),
                          n <= 3 ? QStringLiteral("Proposition %1 : un appui choisit ce caryotype et l'agrandit").arg(n)
                                 : QStringLiteral("Un appui agrandit ce caryotype"));
        connect(m_small[n - 1], &Picture::mousePressed, this, [this, n] { onSmallPicturePressed(n); });
    };
    small(4, "img4", {3840, 2040, 1215, 1545});
    small(5, "img5", {5760, 2040, 1395, 1575});
    small(1, "img1", {9960, 2040, 1275, 1545});
    small(2, "img2", {11640, 2040, 1290, 1545});
    small(3, "img3", {13320, 2040, 1290, 1545});

    new Label(this, {.name = "Label2", .text = titles[3], .box = {3600, 3600, 1740, 465}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label3", .text = titles[4], .box = {5520, 3600, 2055, 555}, .font = caption, .align = Qt::AlignHCenter});
    new Label(this, {.name = "Label4", .text = QStringLiteral("Propositions de caryotypes"), .box = {11280, 3720, 2385, 225}, .font = arial(9, Bold | Underline), .align = Qt::AlignHCenter}); // a little wider than designed: one line

    // The viewing area: one enlarged karyotype at a time, under its title.
    lblCaryo = new Label(this, {.name = "lblCaryo", .box = {4440, 5400, 3975, 375}, .font = arial(9.75, Bold), .background = QColor(0xef, 0xe9, 0xe7), .align = Qt::AlignHCenter, .border = true});
    new Shape(this, {.name = "Shape6", .kind = ShapeKind::Rectangle, .box = {4320, 5880, 4335, 4575}});
    const auto enlarged = [this](int n, const char *name, const Twips &box) {
        m_enlarged[n - 1] = new Picture(this, name, box, karyotypeDrawing(exercice7Karyotype(n)), true);
        setAccessibleText(m_enlarged[n - 1], titles[n - 1] + QStringLiteral(" agrandi"));
    };
    enlarged(1, "Image1", {4560, 6000, 3915, 4305});
    enlarged(2, "Image2", {4440, 6000, 3930, 4305});
    enlarged(3, "Image3", {4440, 6000, 3930, 4305});
    enlarged(4, "Image4", {4440, 6000, 3975, 4305});
    enlarged(5, "Image5", {4440, 6000, 4035, 4335});

    // The correction: the first proposal again, its sex chromosomes circled and named.
    frameRep = new Panel(this, {.name = "frameRep", .box = {9120, 5160, 5295, 5415}, .background = Qt::white, .hidden = true});
    new Shape(frameRep, {.name = "Shape4", .kind = ShapeKind::Rectangle, .box = {120, 0, 4815, 5295}, .border = red});
    new Label(frameRep, {.name = "Label9", .text = QStringLiteral("Toutes les cellules de l'organisme, à l'exception des gamètes, possèdent les mêmes chromosomes que la cellule-oeuf donc la même programme génétique."), .box = {240, 240, 4575, 855}, .font = arial(9, Bold), .color = red});
    auto *image13 = new Picture(frameRep, "Image13", {240, 1080, 4635, 4185}, [](QPainter &painter, const QRectF &box) {
        drawKaryotype(painter, exercice7CorrectionKaryotypeBox(box), exercice7Karyotype(1));
    });
    setAccessibleText(image13, QStringLiteral("Caryotype 1 : 44 chromosomes + XY"));
    new Shape(frameRep, {.name = "Shape5", .kind = ShapeKind::Circle, .box = {3480, 4200, 1095, 975}, .border = red, .borderWidth = 2});
    new Label(frameRep, {.name = "Label6", .text = titles[0], .box = {840, 4560, 1125, 240}, .font = arial(9.75, Bold), .color = red});
    new Label(frameRep, {.name = "Label7", .text = QStringLiteral("44 chromosomes + XY"), .box = {360, 4800, 2085, 240}, .font = arial(9.75, Bold), .color = red});
    new Line(frameRep, {.name = "Line1", .x1 = 2520, .y1 = 4920, .x2 = 3600, .y2 = 4680, .width = 2, .color = red});
}

// Shows the pressed karyotype enlarged with its title; a proposal also becomes the answer.
void Exercice7::onSmallPicturePressed(int picture)
{
    for (int n = 1; n <= 5; ++n)
        m_enlarged[n - 1]->setVisible(n == picture);
    lblCaryo->setText(titles[picture - 1]);
    if (picture <= 3)
        chosenKaryotype = qint16(picture);
}

void Exercice7::lockInputs()
{
    for (Picture *picture : m_small)
        picture->setEnabled(false);
}

bool Exercice7::validate()
{
    return exercice7Right(chosenKaryotype);
}

void Exercice7::showCorrection()
{
    frameRep->show();
}
