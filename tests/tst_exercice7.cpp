// Exercise 7 from the menu, as a pupil works it: pressing the small karyotypes shows them
// enlarged, the last proposal pressed is the answer, and the correction circles X and Y
// on the first proposal.
#include "testsupport.h"

#include "exercises/exercice7.h"
#include "exercises/exercice7_pictures.h"
#include "figures/cytobands.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QLabel>
#include <QPointer>
#include <QSet>
#include <cmath>

namespace {

const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
// Picture n has the title at index n - 1: the three proposals first, then the two cells. The
// captions, the accessible names and the title of the viewing area are all checked against this
// one list, so its order must follow the picture numbers.
const QStringList titles = {QStringLiteral("Caryotype 1"), QStringLiteral("Caryotype 2"), QStringLiteral("Caryotype 3"),
                            QStringLiteral("Caryotype de cellule-oeuf"),
                            QStringLiteral("Caryotype de cellule embryonnaire")};

QString caryo(QWidget *w)
{
    return TestSupport::control<QLabel>(w, QStringLiteral("lblCaryo"))->text();
}

// The enlarged pictures on view, by number.
QList<int> enlargedOnView(QWidget *w)
{
    // A list is returned, not a single number, so that two pictures left on view together are
    // noticed: {2, 3} differs from {3}. The numbers come out in rising order, and nothing on view
    // gives an empty list.
    QList<int> shown;
    for (int n = 1; n <= 5; ++n)
        if (TestSupport::shown(w, QStringLiteral("Image%1").arg(n)))
            shown << n;
    return shown;
}

// A press and release on a small picture: "3" with the left button, "3R" with the right one,
// "3M" with the middle one.
void press(QWidget *w, const QString &token)
{
    // A token without a suffix means the left button.
    const Qt::MouseButton button = token.endsWith(QLatin1Char('R')) ? Qt::RightButton
            : token.endsWith(QLatin1Char('M'))                      ? Qt::MiddleButton
                                                                    : Qt::LeftButton;
    // Only the first character is taken as the picture number, so "3R" presses img3. This holds
    // while the numbers have a single digit.
    QWidget *picture = TestSupport::control(w, QStringLiteral("img") + token.left(1));
    QTest::mouseClick(picture, button, Qt::NoModifier, picture->rect().center());
}

// Tells whether a pixel in the area is darker than lightness 200 out of 255, so mid greys count as
// ink too. Transparent pixels are skipped because their colour may read as black although nothing
// is drawn there.
bool hasInk(const QImage &image, const QRect &area)
{
    // The area is clamped to the image, as pixelColor needs valid coordinates; an area wholly
    // outside it gives false. QRect's bottom() and right() are the last row and column inside it,
    // hence the <=.
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).lightness() < 200)
                return true;
    return false;
}

} // namespace

// Most slots work the window as a pupil does. karyotypes and correctionCirclesXAndY also call
// layoutKaryotype themselves, to compare chromosome counts and positions that cannot be read from
// the widgets.
class Exercice7Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void karyotypes();
    void presses_data();
    void presses();
    void correction();
    void correctionCirclesXAndY();
    void reopenedAfterAbandon();
};

void Exercice7Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 7);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice7"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 7"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(),
             QStringLiteral("Programme génétique et divisions cellulaires"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label5")->text(),
             QStringLiteral(
                     "Voici les caryotypes d'une cellule-oeuf, d'une cellule embryonnaire issue de cette cellule-oeuf. "
                     "Retrouve le caryotype que doit posséder une cellule épidermique du nouveau-né lui-même issu du "
                     "développement de cette cellule-oeuf en cliquant sur l'une des propositions de caryotypes."));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblInfo")->text(),
             QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    for (const char *name : {"Shape1", "Shape2", "Shape6", "Shape13", "Shape81", "Line4"})
        QVERIFY2(TestSupport::shown(w, name), name);
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "frameRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);
    QCOMPARE(enlargedOnView(w), QList<int>());

    // The captions.
    const QList<std::pair<const char *, QString>> captions = {
            {"Label8", titles[0]}, {"Label11", titles[1]}, {"Label12", titles[2]},
            {"Label2", titles[3]}, {"Label3", titles[4]},  {"Label4", QStringLiteral("Propositions de caryotypes")}};
    for (const auto &[name, text] : captions)
        QCOMPARE(TestSupport::control<QLabel>(w, name)->text(), text);
    QVERIFY(TestSupport::control<QLabel>(w, "Label4")->font().underline());

    // The title of the viewing area is on view from the start, as an empty bordered box.
    auto *lblCaryo = TestSupport::control<QLabel>(w, "lblCaryo");
    QVERIFY(lblCaryo->isVisible());
    QCOMPARE(lblCaryo->text(), QString());
    QCOMPARE(lblCaryo->frameShape(), QFrame::Box);
    // The colour checked next is only painted behind the label when this flag is set; the palette
    // alone would not show it.
    QVERIFY(lblCaryo->autoFillBackground());
    QCOMPARE(lblCaryo->palette().color(QPalette::Window), QColor(0xef, 0xe9, 0xe7));
    QCOMPARE(lblCaryo->geometry(), QRect(296, 360, 265, 25));

    // Five small pictures a pupil can press, each named for a screen reader; every enlarged
    // picture lies inside the viewing area's border.
    QSet<QString> names;
    for (int n = 1; n <= 5; ++n) {
        QWidget *small = TestSupport::control(w, QStringLiteral("img%1").arg(n));
        QVERIFY(small->isVisible());
        QVERIFY(small->isEnabled());
        QCOMPARE(small->accessibleName(), titles[n - 1] + QStringLiteral(" à agrandir"));
        names << small->accessibleName();
        QWidget *large = TestSupport::control(w, QStringLiteral("Image%1").arg(n));
        QCOMPARE(large->accessibleName(), titles[n - 1] + QStringLiteral(" agrandi"));
        // Both rectangles must be measured from the same parent for this to mean anything. An
        // enlarged picture reaching over the border would fail here.
        QVERIFY(TestSupport::control(w, "Shape6")->geometry().contains(large->geometry()));
    }
    // The set drops equal names, so a size of 5 means that no two pictures are announced alike.
    QCOMPARE(names.size(), 5);
    QCOMPARE(TestSupport::control(w, "img4")->geometry(), QRect(256, 136, 81, 103));
    // The title box covers y 360 to 384 and this picture starts at 400, which leaves the title
    // uncovered.
    QCOMPARE(TestSupport::control(w, "Image5")->geometry(), QRect(296, 400, 269, 289));
}

// What each picture shows: the proposals are drawn, the two cells photographed, and the
// make-ups are the stated ones.
void Exercice7Test::karyotypes()
{
    // Counts the chromosomes the layout places, not those a description claims, so one lost in the
    // layout is noticed. Each comparison adds 1 or 0. Only the ids matter here, not where the box
    // puts them.
    const auto count = [](int picture, int id) {
        int n = 0;
        for (const PlacedChromosome &c :
             layoutKaryotype(Exercice7Pictures::karyotype(picture), QRectF(0, 0, 261, 287)).chromosomes)
            n += c.id == id;
        return n;
    };
    const auto total = [](int picture) {
        return layoutKaryotype(Exercice7Pictures::karyotype(picture), QRectF(0, 0, 261, 287)).chromosomes.size();
    };
    QCOMPARE(total(1), 46);
    QCOMPARE(count(1, Chromosome::X), 1);
    QCOMPARE(count(1, Chromosome::Y), 1);
    // A single set: 23 chromosomes with one X, no Y and one chromosome 21.
    QCOMPARE(total(2), 23);
    QCOMPARE(count(2, Chromosome::X), 1);
    QCOMPARE(count(2, Chromosome::Y), 0);
    QCOMPARE(count(2, 21), 1);
    QCOMPARE(total(3), 46);
    QCOMPARE(count(3, Chromosome::X), 2);
    QCOMPARE(count(3, Chromosome::Y), 0);
    // Both cells have 46 chromosomes with one Y. Of the three proposals only the first matches:
    // the second has 23, and the third has two X and no Y. This is what makes 1 the right answer,
    // so these counts and exercice7Right must agree.
    for (int picture : {4, 5}) {
        QCOMPARE(total(picture), 46);
        QCOMPARE(count(picture, Chromosome::Y), 1);
        QCOMPARE(Exercice7Pictures::karyotype(picture).style, KaryotypeStyle::Photograph);
    }
    for (int picture : {1, 2, 3})
        QCOMPARE(Exercice7Pictures::karyotype(picture).style, KaryotypeStyle::Drawing);
    // The two photographs are laid out differently.
    QVERIFY(Exercice7Pictures::karyotype(4).arrangement != Exercice7Pictures::karyotype(5).arrangement);

    // The drawings on screen: ink on every small and enlarged picture, and grey, not
    // black-and-white, for the photographs.
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 7);
    for (int n = 1; n <= 5; ++n) {
        const QImage image = TestSupport::control(w, QStringLiteral("img%1").arg(n))->grab().toImage();
        QVERIFY2(hasInk(image, image.rect()), qPrintable(QString::number(n)));
    }
    const QImage photograph = TestSupport::control(w, "img4")->grab().toImage();
    // Lightness 0 to 255 is divided into 16 bands, so 130 falls in band 8. Pure black and white
    // would fill only bands 0 and 15; eight bands or more call for real shades of grey.
    QSet<int> greys;
    for (int y = 0; y < photograph.height(); ++y)
        for (int x = 0; x < photograph.width(); ++x)
            greys << photograph.pixelColor(x, y).lightness() / 16;
    QVERIFY(greys.size() >= 8);
}

void Exercice7Test::presses_data()
{
    // The tokens are those press() understands, in the order they are pressed. In the next two
    // columns 0 stands for no picture.
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<int>("onView");
    QTest::addColumn<int>("chosen"); // the last proposal pressed, as the check is given it
    QTest::addColumn<bool>("right");

    QTest::newRow("nothing pressed") << QStringList() << 0 << 0 << false;
    QTest::newRow("1") << QStringList {"1"} << 1 << 1 << true;
    QTest::newRow("2") << QStringList {"2"} << 2 << 2 << false;
    QTest::newRow("3") << QStringList {"3"} << 3 << 3 << false;
    QTest::newRow("1 then 2: the last proposal counts") << QStringList {"1", "2"} << 2 << 2 << false;
    // The picture on view and the answer part ways here: 5 is pressed last and stays enlarged, but
    // a cell is not a proposal, so the answer is still 1 and is right.
    QTest::newRow("2, 1, then the embryonic cell") << QStringList {"2", "1", "5"} << 5 << 1 << true;
    QTest::newRow("1 then the egg cell") << QStringList {"1", "4"} << 4 << 1 << true;
    // Both cells are enlarged in turn, yet no proposal has been pressed, so validating is wrong,
    // as with nothing pressed.
    QTest::newRow("only the two cells") << QStringList {"4", "5"} << 5 << 0 << false;
    QTest::newRow("1 with the right button") << QStringList {"1R"} << 1 << 1 << true;
    QTest::newRow("1 with the middle button") << QStringList {"1M"} << 1 << 1 << true;
    // The right button counts like the left one and replaces the earlier answer.
    QTest::newRow("3 with the right button after 1") << QStringList {"1", "3R"} << 3 << 3 << false;
    // A second press does not undo the first: the picture stays enlarged and the answer stays 1.
    QTest::newRow("the same picture twice") << QStringList {"1", "1"} << 1 << 1 << true;
}

// Every press shows its picture enlarged, alone, under its title; Validation keeps it on view.
void Exercice7Test::presses()
{
    QFETCH(QStringList, pressed);
    QFETCH(int, onView);
    QFETCH(int, chosen);
    QFETCH(bool, right);

    // Tries the rule on its own. The window's choice is not read directly; it shows only through
    // the outcome of Validation further down.
    QCOMPARE(exercice7Right(chosen), right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 7);
    QVERIFY(w);
    // Checked after each press and not just at the end, so a picture left over from the press
    // before is caught. For 2, 1, 5 the views must be {2}, {1} and {5}.
    for (const QString &token : pressed) {
        press(w, token);
        const int n = token.left(1).toInt();
        QCOMPARE(enlargedOnView(w), QList<int> {n});
        QCOMPARE(caryo(w), titles[n - 1]);
        auto *lblCaryo = TestSupport::control<QLabel>(w, "lblCaryo");
        // contentsRect leaves out the frame, so the title has to fit between the borders of the
        // box.
        QVERIFY(lblCaryo->fontMetrics().horizontalAdvance(caryo(w)) <= lblCaryo->contentsRect().width());
    }
    QCOMPARE(enlargedOnView(w), onView ? QList<int> {onView} : QList<int>());

    // Taken before Validation, which disables the pictures. Disabled widgets are often drawn
    // greyed, and the comparison below shows that this one keeps its look.
    const QImage before = TestSupport::control(w, "img2")->grab().toImage();
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    QCOMPARE(enlargedOnView(w), onView ? QList<int> {onView} : QList<int>());
    QCOMPARE(caryo(w), onView ? titles[onView - 1] : QString());

    // The pictures no longer react, whatever the button; they keep their colours.
    for (const QString &token : {QStringLiteral("2"), QStringLiteral("3R"), QStringLiteral("4")}) {
        // Qt does not pass mouse clicks on to a disabled widget. The presses cover a proposal,
        // another button and a cell; in a row that already shows picture 2, the other two would
        // still reveal a reaction.
        QVERIFY(!TestSupport::control(w, QStringLiteral("img") + token.left(1))->isEnabled());
        press(w, token);
    }
    QCOMPARE(TestSupport::control(w, "img2")->grab().toImage(), before);
    QCOMPARE(enlargedOnView(w), onView ? QList<int> {onView} : QList<int>());
    QCOMPARE(caryo(w), onView ? titles[onView - 1] : QString());
    // The late presses must not alter the stored result: after the row "1" it is still Succeeded,
    // although 2 and 3R were pressed since.
    QCOMPARE(session().result(7), right ? ExerciseResult::Succeeded : ExerciseResult::Failed);
}

void Exercice7Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 7);
    // Picture 3 is a wrong proposal, which is needed to be offered the correction, and it must
    // still be the enlarged one once the correction is shown.
    press(w, "3");
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::control<QLabel>(w, "lblInfo")->text(),
             QStringLiteral("Regarde la corection puis clique sur Continuer pour passer à la suite."));
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QCOMPARE(enlargedOnView(w), QList<int> {3});

    // The panel, in the lower right part of the figure, beside the viewing area.
    QWidget *frameRep = TestSupport::control(w, "frameRep");
    QVERIFY(frameRep->isVisible());
    QCOMPARE(frameRep->geometry(), QRect(608, 344, 353, 361));
    QVERIFY(TestSupport::control(w, "Shape1")->geometry().contains(frameRep->geometry()));
    QVERIFY(!frameRep->geometry().intersects(TestSupport::control(w, "Shape6")->geometry()));
    QCOMPARE(frameRep->palette().color(QPalette::Window), QColor(Qt::white));
    const QColor red(0xd6, 0x10, 0x10);
    const QList<std::pair<const char *, QString>> texts = {
            {"Label9",
             QStringLiteral("Toutes les cellules de l'organisme, à l'exception des gamètes, possèdent les mêmes "
                            "chromosomes que la cellule-oeuf donc la même programme génétique.")},
            {"Label6", QStringLiteral("Caryotype 1")},
            {"Label7", QStringLiteral("44 chromosomes + XY")}};
    // The labels are looked up from the panel and not from the window, so each also has to belong
    // to the panel.
    for (const auto &[name, text] : texts) {
        auto *label = TestSupport::control<QLabel>(frameRep, name);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), red);
    }
    // isVisible() is true only when the parents are visible as well, so these parts are really on
    // view and not merely unhidden inside a hidden panel.
    for (const char *name : {"Image13", "Shape4", "Shape5", "Line1"})
        QVERIFY2(TestSupport::control(frameRep, name)->isVisible(), name);

    TestSupport::continueToMenu(w, m_menu, false);
}

// The correction's red circle lies round X and Y of the first proposal, and its labels and
// line lie on blank paper in the lower left corner of the picture.
void Exercice7Test::correctionCirclesXAndY()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 7);
    // Validating with nothing pressed is a wrong answer, which is the shortest way to the
    // correction.
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));
    QWidget *frameRep = TestSupport::control(w, "frameRep");
    QWidget *picture = TestSupport::control(frameRep, "Image13");
    QCOMPARE(picture->geometry(), QRect(16, 72, 309, 279));

    // The circle, in the picture's pixels.
    const QRect circleBox = TestSupport::control(frameRep, "Shape5")->geometry().translated(-picture->pos());
    // Half the shorter side, less one pixel to stay within the outline: a box of 100 by 90 would
    // give 44.
    const qreal radius = std::min(circleBox.width(), circleBox.height()) / 2.0 - 1;
    // QRect's own center() is rounded to whole pixels; going through QRectF keeps the half pixel.
    const QPointF centre = QRectF(circleBox).center();
    // A circle is convex, so a rectangle lies inside it exactly when its four corners do.
    const auto inside = [&](const QRectF &r) {
        for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            if (std::hypot(corner.x() - centre.x(), corner.y() - centre.y()) > radius)
                return false;
        return true;
    };
    // rect() starts at (0, 0), so the layout comes out in the picture's own coordinates and can be
    // compared with circleBox directly. The box must be the one the picture is drawn with, or the
    // positions would not match the screen.
    const KaryotypeLayout layout = layoutKaryotype(Exercice7Pictures::karyotype(1),
                                                   Exercice7Pictures::correctionKaryotypeBox(QRectF(picture->rect())));
    int sexChromosomes = 0;
    for (const PlacedChromosome &c : layout.chromosomes) {
        const bool sex = c.id == Chromosome::X || c.id == Chromosome::Y;
        sexChromosomes += sex;
        // X and Y must fit wholly inside the circle. The others must stay clear of its whole
        // bounding box, which is stricter than the circle since the corners of the box lie outside
        // it.
        QVERIFY2(sex ? inside(c.bounds) : !c.bounds.intersects(QRectF(circleBox)), qPrintable(QString::number(c.id)));
    }
    // Without this count the loop would also pass on a layout that had lost X or Y.
    QCOMPARE(sexChromosomes, 2);
    for (const PlacedText &t : layout.labels) {
        const QFontMetrics fm(layout.font);
        // The space the letters really take: centred across the label's box, from its top, one
        // ascent high. In a box 20 wide, a text 8 wide covers 6 to 14. The full box could touch
        // the circle although the text does not.
        const QRectF glyphs(t.box.center().x() - fm.horizontalAdvance(t.text) / 2.0, t.box.top(),
                            fm.horizontalAdvance(t.text), fm.ascent());
        const bool sex = t.text == QLatin1String("X") || t.text == QLatin1String("Y");
        QVERIFY2(sex ? inside(glyphs) : !glyphs.intersects(QRectF(circleBox)), qPrintable(t.text));
    }

    // Nothing drawn under the two labels and along the line; the line leaves the text and
    // ends on the circle.
    const QImage image = picture->grab().toImage();
    auto *label7 = TestSupport::control<QLabel>(frameRep, "Label7");
    for (const char *name : {"Label6", "Label7"}) {
        auto *label = TestSupport::control<QLabel>(frameRep, name);
        // Moved into the picture's coordinates. The width is that of the text, as the label may be
        // wider than its words. The labels are not children of the picture, so their own red
        // letters are not in the grabbed image.
        const QRect text(label->pos() - picture->pos(),
                         QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        QVERIFY2(!hasInk(image, text), name);
    }
    QWidget *line = TestSupport::control(frameRep, "Line1");
    // The ends are written in the panel's coordinates, then reduced by the picture's position (16,
    // 72), which gives (152, 256) and (224, 240).
    const QPoint from = QPoint(168, 328) - picture->pos(), to = QPoint(240, 312) - picture->pos();
    QVERIFY(line->geometry().contains(from + picture->pos()) && line->geometry().contains(to + picture->pos()));
    // The line is about 74 pixels long, so 21 points lie less than 4 pixels apart and their 5 by 5
    // squares overlap, leaving no stretch unchecked. Point 10 is (188, 248).
    for (int i = 0; i <= 20; ++i) {
        const QPointF p = from + (to - from) * (i / 20.0);
        QVERIFY2(!hasInk(image, QRect(p.toPoint() - QPoint(2, 2), QSize(5, 5))), qPrintable(QString::number(i)));
    }
    // Back in the panel's coordinates the line starts at x 168, and the text must end there or
    // before.
    QVERIFY(label7->x() + label7->fontMetrics().horizontalAdvance(label7->text()) <= from.x() + picture->x());
    // The far end may lie up to 3 pixels inside or outside the circle and still count as touching
    // it.
    QVERIFY(std::abs(std::hypot(to.x() - centre.x(), to.y() - centre.y()) - radius) <= 3);
}

// Abandon, then the exercise again: nothing pressed, nothing enlarged, no answer kept.
void Exercice7Test::reopenedAfterAbandon()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 7);
    // The right proposal is pressed on purpose: if it were remembered, the validation after
    // reopening would succeed and the last check would fail.
    press(w, "1");
    TestSupport::click(TestSupport::control(w, "imgAbandon"));
    TestSupport::settle();
    // The pointer is null only once the window has been destroyed; a window that was merely hidden
    // would fail here.
    QVERIFY(w.isNull());
    // Giving up is not a failure: the result is as if the exercise had not been tried.
    QCOMPARE(session().result(7), ExerciseResult::NotAttempted);

    w = TestSupport::openExercise(m_menu, 7);
    QVERIFY(w);
    QCOMPARE(caryo(w), QString());
    QCOMPARE(enlargedOnView(w), QList<int>());
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, false, errorMessage);
}

HELIXOR_TEST_MAIN(Exercice7Test)
#include "tst_exercice7.moc"
