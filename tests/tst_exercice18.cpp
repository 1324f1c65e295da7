// Exercise 18 from the menu, as a pupil works it: chromosomes dragged from the mother cell
// into the spermatozoon's four places, "Effacer", the answer check (one chromosome 9 and
// one sex chromosome, nothing else) and the example of the correction.
#include "testsupport.h"

#include "controls/dragdrop.h"
#include "controls/picture.h"
#include "exercises/exercice18.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace TestSupport;

namespace {

const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
enum { A = 1, O = 2, X = 3, Y = 4 };
const QSize naturalSizes[] = {{14, 79}, {15, 79}, {14, 57}, {14, 30}};

Picture *chromosome(QWidget *w, int k)
{
    return control<Picture>(w, QStringLiteral("Image1(%1)").arg(k));
}
Picture *place(QWidget *w, int p)
{
    return control<Picture>(w, QStringLiteral("img(%1)").arg(p));
}

QRect emptyPlace(int p)
{
    return QRect(560 + 24 * (p - 1), 384, 17, 81);
}

// What the four places show: their boxes, borders and pictures.
void verifyPlaces(QWidget *w, const std::array<int, 4> &expected)
{
    for (int p = 1; p <= 4; ++p) {
        Picture *shown = place(w, p);
        const int k = expected[p - 1];
        QCOMPARE(shown->geometry(), k ? QRect(emptyPlace(p).topLeft(), naturalSizes[k - 1]) : emptyPlace(p));
        QCOMPARE(shown->hasBorder(), k == 0);
        QCOMPARE(shown->source(), k ? chromosome(w, k)->source() : QString());
    }
}

// A step of the pupil: 10 * chromosome + place for a drop (41: Y into place 1), 0: Effacer.
using Steps = QList<int>;

void walk(QWidget *w, const Steps &steps)
{
    for (int s : steps) {
        if (s == 0)
            click(control(w, "cmdEffacer"));
        else
            drag(chromosome(w, s / 10), place(w, s % 10));
    }
}

} // namespace

class Exercice18Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void answerCheck_data();
    void answerCheck();
    void fillingAPlace();
    void effacerEmptiesThePlaces();
    void nothingMovesAfterValidation();
    void correction();
    void hastyPupil();
    void abandonAndOpenAgain();
};

void Exercice18Test::opening()
{
    ExerciseWindow *w = openExercise(m_menu, 18);
    QVERIFY(w);
    QCOMPARE(control<QLabel>(w, "Label1")->text(),
             QStringLiteral("La répartition des allèles dans les cellules sexuelles"));
    QCOMPARE(control<QLabel>(w, "Label6")->text(),
             QStringLiteral("Voici une cellule-mère de spermatozoïde d'un homme avec sa paire de chromosomes sexuels "
                            "et ses chromosomes n°9. Déplace les chromosomes nécessaires pour reconstituer "
                            "l'équipement chromosomique d'un spermatozoïde."));
    QCOMPARE(control<QLabel>(w, "Label8")->text(), QStringLiteral("Cellule-mère de spermatozoïde"));
    QCOMPARE(control<QPushButton>(w, "cmdEffacer")->text(), QStringLiteral("Effacer"));
    QCOMPARE(control<QLabel>(w, "lblInfo")->text(), Messages::start);
    const QPoint corners[] = {{552, 176}, {576, 176}, {616, 200}, {632, 224}};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(chromosome(w, k)->geometry(), QRect(corners[k - 1], naturalSizes[k - 1]));
        QVERIFY(!chromosome(w, k)->accessibleName().isEmpty());
        QVERIFY(!place(w, k)->accessibleName().isEmpty());
    }
    verifyPlaces(w, {});
    // The places lie in front of the head's nucleus.
    const QObjectList stack = w->children();
    QVERIFY(stack.indexOf(place(w, 1)) > stack.indexOf(control(w, "Shape2")));
    QVERIFY(!TestSupport::shown(w, "frameRep"));
}

void Exercice18Test::answerCheck_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("right");

    QTest::newRow("nothing placed") << Steps {} << false;
    QTest::newRow("O and Y in places 1 and 2") << Steps {O * 10 + 1, Y * 10 + 2} << true;
    QTest::newRow("O and Y in places 3 and 4") << Steps {O * 10 + 3, Y * 10 + 4} << true;
    QTest::newRow("A and X") << Steps {A * 10 + 1, X * 10 + 2} << true;
    QTest::newRow("X then A, apart") << Steps {X * 10 + 1, A * 10 + 4} << true;
    QTest::newRow("A and Y") << Steps {A * 10 + 2, Y * 10 + 3} << true;
    QTest::newRow("O and X") << Steps {X * 10 + 4, O * 10 + 2} << true;
    QTest::newRow("A and O") << Steps {A * 10 + 1, O * 10 + 2} << false;
    QTest::newRow("A, O and X") << Steps {A * 10 + 1, O * 10 + 2, X * 10 + 3} << false;
    QTest::newRow("Y alone") << Steps {Y * 10 + 1} << false;
    QTest::newRow("X alone") << Steps {X * 10 + 1} << false;
    QTest::newRow("A alone") << Steps {A * 10 + 3} << false;
    QTest::newRow("all four") << Steps {A * 10 + 1, O * 10 + 2, X * 10 + 3, Y * 10 + 4} << false;
    QTest::newRow("X twice") << Steps {X * 10 + 1, X * 10 + 2} << false;
    QTest::newRow("O twice") << Steps {O * 10 + 1, O * 10 + 2} << false;
    QTest::newRow("A three times and X") << Steps {A * 10 + 1, A * 10 + 2, A * 10 + 3, X * 10 + 4} << false;
    QTest::newRow("A four times") << Steps {A * 10 + 1, A * 10 + 2, A * 10 + 3, A * 10 + 4} << false;
    QTest::newRow("X then Y in place 1, with O") << Steps {X * 10 + 1, Y * 10 + 1, O * 10 + 2} << true;
    QTest::newRow("Y then A in place 2, with A") << Steps {Y * 10 + 2, A * 10 + 2, A * 10 + 1} << false;
    QTest::newRow("right, then Effacer") << Steps {A * 10 + 1, Y * 10 + 2, 0} << false;
    QTest::newRow("all four, Effacer, O and X")
            << Steps {A * 10 + 1, O * 10 + 2, X * 10 + 3, Y * 10 + 4, 0, O * 10 + 4, X * 10 + 1} << true;
}

void Exercice18Test::answerCheck()
{
    QFETCH(Steps, steps);
    QFETCH(bool, right);

    std::array<int, 4> places = {};
    for (int s : steps) {
        if (s == 0)
            places = {};
        else
            places[s % 10 - 1] = s / 10;
    }
    QCOMPARE(exercice18Right(places), right);

    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    walk(w, steps);
    verifyPlaces(w, places);
    click(control(w, "imgValidation"));
    verifyValidated(w, m_menu, right, errorMessage);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!chromosome(w, k)->isEnabled());
    QVERIFY(!control(w, "cmdEffacer")->isEnabled());
}

void Exercice18Test::fillingAPlace()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    auto *dnd = w->findChild<DragDrop *>();
    // The outline of the chromosome's box follows the pointer; the chromosome stays.
    const QRect xBox = chromosome(w, X)->geometry();
    QTest::mousePress(chromosome(w, X), Qt::LeftButton, {}, {3, 3});
    QTest::mouseMove(chromosome(w, X), {3 + 100, 3 + 50});
    QCOMPARE(dnd->dragImage()->geometry(), xBox.translated(100, 50));
    QTest::mouseRelease(chromosome(w, X), Qt::LeftButton, {}, {3 + 100, 3 + 50});
    QCOMPARE(chromosome(w, X)->geometry(), xBox);

    drag(chromosome(w, X), place(w, 1), {8, 75}); // low in the empty place
    verifyPlaces(w, {X, 0, 0, 0});
    drag(chromosome(w, Y), place(w, 1));
    verifyPlaces(w, {Y, 0, 0, 0});
    // Place 1 now takes drops on Y's small box only.
    drag(chromosome(w, A), w, emptyPlace(1).topLeft() + QPoint(8, 60));
    verifyPlaces(w, {Y, 0, 0, 0});
    drag(chromosome(w, A), w, emptyPlace(1).topLeft() + QPoint(8, 25));
    verifyPlaces(w, {A, 0, 0, 0});
    // Between two places, on the button, on the mother cell: nothing.
    drag(chromosome(w, O), w, emptyPlace(2).topLeft() + QPoint(20, 40));
    drag(chromosome(w, O), control(w, "cmdEffacer"));
    drag(chromosome(w, O), control(w, "Shape7"));
    drag(chromosome(w, O), control(w, "Image3"), {20, 60});
    verifyPlaces(w, {A, 0, 0, 0});
    // The same chromosome in several places.
    drag(chromosome(w, O), place(w, 3));
    drag(chromosome(w, O), place(w, 4));
    verifyPlaces(w, {A, 0, O, O});
    QCOMPARE(w->phase(), ExercisePhase::Answering);
}

void Exercice18Test::effacerEmptiesThePlaces()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    walk(w, {A * 10 + 1, Y * 10 + 2, X * 10 + 3, O * 10 + 4});
    verifyPlaces(w, {A, Y, X, O});
    click(control(w, "cmdEffacer"));
    verifyPlaces(w, {});
    // Each place takes its whole box again.
    drag(chromosome(w, O), w, emptyPlace(2).topLeft() + QPoint(8, 75));
    verifyPlaces(w, {0, O, 0, 0});
    click(control(w, "cmdEffacer"));
    click(control(w, "cmdEffacer"));
    verifyPlaces(w, {});
    click(control(w, "imgValidation"));
    verifyValidated(w, m_menu, false, errorMessage);
}

void Exercice18Test::nothingMovesAfterValidation()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    walk(w, {O * 10 + 1, X * 10 + 2});
    QList<QImage> faces;
    for (int k = 1; k <= 4; ++k)
        faces << chromosome(w, k)->grab().toImage();
    click(control(w, "imgValidation"));
    QCOMPARE(w->phase(), ExercisePhase::ShowingRight);
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(chromosome(w, k)->grab().toImage(), faces[k - 1]); // disabled, in its colours
        drag(chromosome(w, k), place(w, 3));
        QTest::mouseClick(chromosome(w, k), Qt::RightButton);
        QVERIFY(!DragDrop::anyDragUnderWay());
    }
    click(control(w, "cmdEffacer"));
    verifyPlaces(w, {O, X, 0, 0});
    QCOMPARE(w->phase(), ExercisePhase::ShowingRight);
    QCOMPARE(session().result(18), ExerciseResult::Succeeded);
}

void Exercice18Test::correction()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    walk(w, {Y * 10 + 1});
    click(control(w, "imgValidation"));
    click(control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(control<QLabel>(w, "lblInfo")->text(), Messages::correction);
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QVERIFY(TestSupport::shown(w, "frameRep"));
    QCOMPARE(control<QLabel>(w, "Label10")->text(),
             QStringLiteral("Chaque spermatozoïde reçoit l'un ou l'autre des chromosomes de chaque paire."));
    QCOMPARE(control<QLabel>(w, "Label9")->text(), QStringLiteral("Exemple de spermatozoïde"));
    QVERIFY(control<QLabel>(w, "Label9")->font().underline());
    QCOMPARE(control<Picture>(w, "Image6")->source(), chromosome(w, A)->source());
    QCOMPARE(control<Picture>(w, "Image7")->source(), chromosome(w, Y)->source());
    // The example lies under the figure, and the places keep what the pupil put there.
    QVERIFY(control(w, "frameRep")->geometry().top() >= control(w, "Image3")->geometry().bottom());
    verifyPlaces(w, {Y, 0, 0, 0});

    TestSupport::continueToMenu(w, m_menu, false);
}

// Keys, double clicks, a second button, releases on the chromosome itself or with no move,
// Alt+Tab: only a left button let go over a place fills it, and "Effacer" acts on its own
// click or key alone, never under a drag.
void Exercice18Test::hastyPupil()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    QWindow *h = w->windowHandle();
    auto *effacer = control<QPushButton>(w, "cmdEffacer");
    QSignalSpy erased(effacer, &QPushButton::clicked);
    const auto at = [&](QWidget *c) { return c->mapTo(w, c->rect().center()); };
    walk(w, {A * 10 + 2});

    // "Effacer" has the keyboard: Space, Enter and a right click on it under a drag.
    effacer->setFocus();
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(chromosome(w, Y)));
    QTest::mouseMove(h, at(effacer));
    QTest::keyClick(h, Qt::Key_Space);
    QTest::keyClick(h, Qt::Key_Return);
    QTest::mouseClick(h, Qt::RightButton, Qt::NoModifier, at(effacer));
    QTest::mouseMove(h, at(place(w, 1)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(place(w, 1)));
    QCOMPARE(erased.count(), 0);
    verifyPlaces(w, {Y, A, 0, 0});

    // Double clicks on a chromosome and on a filled place, a release on the chromosome itself.
    QTest::mouseDClick(h, Qt::LeftButton, Qt::NoModifier, at(chromosome(w, O)));
    QTest::mouseDClick(h, Qt::LeftButton, Qt::NoModifier, at(place(w, 2)));
    drag(chromosome(w, X), chromosome(w, X), {2, 2});
    verifyPlaces(w, {Y, A, 0, 0});

    // Pressed on X and let go over place 3 with no move between.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(chromosome(w, X)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(place(w, 3)));
    verifyPlaces(w, {Y, A, X, 0});

    // Alt+Tab on the way to place 4: the release there, back in the window, fills nothing.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(chromosome(w, O)));
    QTest::mouseMove(h, at(place(w, 4)));
    switchAwayAndBack(w);
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(place(w, 4)));
    verifyPlaces(w, {Y, A, X, 0});
    QVERIFY(!DragDrop::anyDragUnderWay());

    // The drags over, the keyboard reaches "Effacer" again.
    effacer->setFocus();
    QTest::keyClick(effacer, Qt::Key_Space);
    QCOMPARE(erased.count(), 1);
    verifyPlaces(w, {});
    QCOMPARE(w->phase(), ExercisePhase::Answering);
}

// After an Abandon the window opens again with four empty places and nothing remembered:
// Y alone, which would complete the chromosome 9 left before, is wrong on its own.
void Exercice18Test::abandonAndOpenAgain()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 18);
    walk(w, {A * 10 + 1});
    click(control(w, "imgAbandon"));
    settle();
    QVERIFY(w.isNull());
    QCOMPARE(session().result(18), ExerciseResult::NotAttempted);
    QVERIFY(!TestSupport::shown(m_menu, "imgFeuvert(17)"));
    QVERIFY(!TestSupport::shown(m_menu, "imgFeurouge(17)"));

    w = openExercise(m_menu, 18);
    QVERIFY(w);
    verifyPlaces(w, {});
    QVERIFY(!TestSupport::shown(w, "frameRep"));
    walk(w, {Y * 10 + 2});
    click(control(w, "imgValidation"));
    verifyValidated(w, m_menu, false, errorMessage);
}

HELIXOR_TEST_MAIN(Exercice18Test)
#include "tst_exercice18.moc"
