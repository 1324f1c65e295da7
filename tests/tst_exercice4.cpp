// Exercise 4 as a pupil takes it: a chromatid and the centromere named under a chromosome,
// the grave accent of the second word optional, and a correction that shows both words.
#include "testsupport.h"

#include "controls/twips.h"
#include "exercises/exercice4.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QLabel>
#include <QLineEdit>

using namespace TestSupport;

// Qt Test runs a slot that has a matching _data function once for each row, so each row opens the
// exercise from m_menu and starts on fresh fields. The answer rows go through exercice4Right first
// and then through the window, which ties the bare check to what the pupil sees. The remaining
// slots cover focus order, the frame, and the spots in the pictures where the leader lines end.
class Exercice4Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void checkWantsTwoTexts_data();
    void checkWantsTwoTexts();
    void tabLeadsFromChromatidToCentromere();
    void frameDepartures();
    void leaderLinesEndOnTheirParts_data();
    void leaderLinesEndOnTheirParts();
};

namespace {

// Averages the nine pixels round the point, with integer division. The point must lie at least one
// pixel inside the image, since the loop reads its neighbours unchecked. A black line one pixel
// wide crossing white gives 6 × 255 / 9 = 170, so thin lines hardly show here and are left to
// darkestGrey.
int meanGrey(const QImage &image, QPoint at)
{
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            sum += qGray(image.pixel(at + QPoint(dx, dy)));
    return sum / 9;
}

// Takes the minimum of the same nine pixels, under the same margin rule as meanGrey. One dark
// pixel is enough to lower the result, so an outline is found even when the point misses it by one
// pixel.
int darkestGrey(const QImage &image, QPoint at)
{
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, qGray(image.pixel(at + QPoint(dx, dy))));
    return darkest;
}

} // namespace

void Exercice4Test::answers_data()
{
    QTest::addColumn<QString>("chromatid");  // txt1
    QTest::addColumn<QString>("centromere"); // txt2
    QTest::addColumn<bool>("right");

    // Whatever the answer, Correction shows both red words.
    // clang-format off
    QTest::newRow("both right, accent") << "chromatide" << "centromère" << true;
    QTest::newRow("both right, no accent") << "chromatide" << "centromere" << true;
    QTest::newRow("all empty") << "" << "" << false;
    QTest::newRow("second empty") << "chromatide" << "" << false;
    QTest::newRow("plural chromatids") << "chromatides" << "centromère" << false;
    QTest::newRow("capital chromatid") << "Chromatide" << "centromère" << false;
    QTest::newRow("capital centromere") << "chromatide" << "Centromère" << false;
    QTest::newRow("capital, no accent") << "chromatide" << "Centromere" << false;
    QTest::newRow("trailing space") << "chromatide " << "centromère" << false;
    // Leaving the accent out is accepted, but a different accent is not: the acute here and the
    // circumflex further down both fail.
    QTest::newRow("acute accent") << "chromatide" << "centromére" << false;
    QTest::newRow("swapped") << "centromère" << "chromatide" << false;
    QTest::newRow("first empty") << "" << "centromère" << false;
    QTest::newRow("leading space") << "chromatide" << " centromere" << false;
    QTest::newRow("accented chromatid") << "chromatidé" << "centromère" << false;
    QTest::newRow("circumflex accent") << "chromatide" << "centromêre" << false;
    // Here the accent is a separate character after a plain e, so the string is one unit longer
    // than the precomposed spelling. The check has to treat both forms as the same word.
    QTest::newRow("combining grave accent") << "chromatide" << QStringLiteral("centrome\u0300re") << true;
    QTest::newRow("all in capitals") << "CHROMATIDE" << "CENTROMERE" << false;
    // clang-format on
}

// The check alone: both texts are wanted, and no more.
void Exercice4Test::checkWantsTwoTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    // clang-format off
    QTest::newRow("none") << QStringList() << false;
    // A short list has to give false without the missing second text being read.
    QTest::newRow("first only") << QStringList{"chromatide"} << false;
    QTest::newRow("both") << QStringList{"chromatide", "centromere"} << true;
    // The first two texts are right, so the count alone makes this row fail.
    QTest::newRow("a third") << QStringList{"chromatide", "centromere", "chromatide"} << false;
    // clang-format on
}

void Exercice4Test::checkWantsTwoTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, right);
    QCOMPARE(exercice4Right(texts), right);
}

void Exercice4Test::answers()
{
    QFETCH(QString, chromatid);
    QFETCH(QString, centromere);
    QFETCH(bool, right);

    // A failed QCOMPARE leaves the function, so a fault in the check itself is reported before any
    // window is opened.
    QCOMPARE(exercice4Right({chromatid, centromere}), right);

    ExerciseWindow *exercise = openExercise(m_menu, 4);
    QVERIFY(exercise);
    auto *txt1 = control<QLineEdit>(exercise, "txt1");
    auto *txt2 = control<QLineEdit>(exercise, "txt2");
    type(txt1, chromatid);
    type(txt2, centromere);
    // Confirms that the field holds exactly what was typed before it is judged. QString equality
    // compares code units, so the combining accent must arrive undecorated by any normalisation.
    QCOMPARE(txt2->text(), centromere);
    click(control(exercise, "imgValidation"));

    verifyValidated(exercise, m_menu, right, Messages::error);
    QVERIFY(!txt1->isEnabled() && !txt2->isEnabled());
    // The red words stay hidden after validation, whether the answer is right or wrong, until
    // Correction is clicked.
    QVERIFY(!control(exercise, "lblRep1")->isVisible() && !control(exercise, "lblRep2")->isVisible());
    if (right)
        return;

    click(control(exercise, "imgCorrection"));
    QCOMPARE(exercise->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(control<QLabel>(exercise, "lblInfo")->text(), Messages::correction);
    QVERIFY(!control(exercise, "imgfaux")->isVisible());
    // Both words are expected even when one field was right, as in the row with only the second
    // left empty. The second appears with its accent although the plain spelling is accepted.
    QCOMPARE(control<QLabel>(exercise, "lblRep1")->text(), QStringLiteral("chromatide"));
    QCOMPARE(control<QLabel>(exercise, "lblRep2")->text(), QStringLiteral("centromère"));
    QVERIFY(control(exercise, "lblRep1")->isVisible() && control(exercise, "lblRep2")->isVisible());
    QCOMPARE(txt1->text(), chromatid);
    QCOMPARE(txt2->text(), centromere);
    QVERIFY(!txt1->isEnabled() && !txt2->isEnabled());
}

void Exercice4Test::tabLeadsFromChromatidToCentromere()
{
    ExerciseWindow *exercise = openExercise(m_menu, 4);
    QVERIFY(exercise);
    // The keys go to whichever widget has the focus, so the exercise must open with txt1 focused
    // for the rest to work.
    QCOMPARE(exercise->focusWidget()->objectName(), QStringLiteral("txt1"));
    QTest::keyClicks(exercise->focusWidget(), "chromatide");
    QTest::keyClick(exercise->focusWidget(), Qt::Key_Tab);
    QCOMPARE(exercise->focusWidget()->objectName(), QStringLiteral("txt2"));
    QTest::keyClicks(exercise->focusWidget(), "centromere");
    click(control(exercise, "imgValidation"));
    QCOMPARE(exercise->phase(), ExercisePhase::ShowingRight);
}

void Exercice4Test::frameDepartures()
{
    ExerciseWindow *exercise = openExercise(m_menu, 4);
    QVERIFY(exercise);
    QVERIFY(exercise->windowTitle().isEmpty());
    // The expected frame is written in twips and converted by px, so it is compared with the
    // widget in pixels.
    QCOMPARE(control(exercise, "Shape13")->geometry(), px(Twips {180, 600, 14895, 615}));
}

// The upper lines end on a chromatid, the lower ones at the narrowing of the centromere.
void Exercice4Test::leaderLinesEndOnTheirParts_data()
{
    QTest::addColumn<QString>("picture");
    // The sign does two jobs: it selects the end points of the lines, and it multiplies the offset
    // that steps from the chromosome out towards the lines.
    QTest::addColumn<int>("side"); // +1: the lines arrive from the right

    // clang-format off
    QTest::newRow("micrograph") << "Image4" << +1;
    QTest::newRow("schematic") << "Image5" << -1;
    // clang-format on
}

void Exercice4Test::leaderLinesEndOnTheirParts()
{
    QFETCH(QString, picture);
    QFETCH(int, side);

    ExerciseWindow *exercise = openExercise(m_menu, 4);
    QVERIFY(exercise);
    QWidget *image = control(exercise, picture);
    // The sample points below are fixed pixels, so they hold for a picture of this size.
    QCOMPARE(image->size(), QSize(116, 214));
    const QImage shown = image->grab().toImage();
    // The line ends are given in the coordinates of the picture's parent. Subtracting the
    // picture's position turns them into pixels of the grabbed image.
    const QPoint chromatid = (side > 0 ? QPoint(448, 232) : QPoint(808, 232)) - image->pos();
    const QPoint narrowing = (side > 0 ? QPoint(456, 264) : QPoint(792, 264)) - image->pos();
    // Beside the narrowing lies the ground, where a little higher the arm is wider.
    const QPoint outside = narrowing + QPoint(4 * side, 0);
    // Same column as the outside point, 32 pixels higher. For the micrograph, before the shift
    // into the picture, outside is (460, 264) and this point is (460, 232): ground at one height
    // and arm at the other prove that the line meets the narrow place.
    const QPoint armAbove(outside.x(), chromatid.y());

    if (side > 0) {
        // Grey chromatin on a dark ground.
        const int ground = meanGrey(shown, QPoint(6, 6));
        // The limits are relative to the ground sampled near the corner. With a ground of 40,
        // chromatin must be above 90 and the point outside must stay below 70.
        QVERIFY2(meanGrey(shown, chromatid) > ground + 50, qPrintable(QString::number(meanGrey(shown, chromatid))));
        // Two pixels to the left is inward here, because the lines come from the right, so the
        // block sits on the chromatin and not across its edge.
        QVERIFY(meanGrey(shown, narrowing - QPoint(2, 0)) > ground + 50);
        QVERIFY(meanGrey(shown, outside) < ground + 30);
        QVERIFY(meanGrey(shown, armAbove) > ground + 50);
    } else {
        // Grey rods with dark outlines on white.
        QVERIFY(meanGrey(shown, chromatid) < 230 && darkestGrey(shown, chromatid) > 100);
        // The line ends on the outline here, so one dark pixel in the block suffices.
        QVERIFY(darkestGrey(shown, narrowing) < 90);
        // A single black pixel among white ones would already pull the mean down to 226, so this
        // demands practically bare paper.
        QVERIFY(meanGrey(shown, outside) > 245);
        // The mean rules out white paper and the darkest pixel rules out an outline, which leaves
        // the grey inside of the rod.
        QVERIFY(meanGrey(shown, armAbove) < 230 && darkestGrey(shown, armAbove) > 100);
    }
}

HELIXOR_TEST_MAIN(Exercice4Test)
#include "tst_exercice4.moc"
