// Exercise 8 from the menu, as a pupil works it: the two grids of ten boxes draw and remove
// the chromosomes of the daughter cells, and the answer is right only when each daughter
// cell holds exactly the mother's four chromosomes.
#include "testsupport.h"

#include "controls/shape.h"
#include "exercises/exercice8.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QSet>

namespace {

// Passed to verifyValidated() for each row of answerCheck(), the right ones included, and spelled
// out here in full.
const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
// Kept as text because they are glued into names such as "6C1". They must match the bars Chr6CM,
// Chr7CM, Chr8CM and Chr10CM that opening() checks in the mother cell.
const QStringList mothers = {"6", "7", "8", "10"};

// Chromosome runs from 1 to 10 and daughter is 1 or 2, so box(w, 6, 1) looks up "chk6C1".
QCheckBox *box(QWidget *w, int chromosome, int daughter)
{
    return TestSupport::control<QCheckBox>(w, QStringLiteral("chk%1C%2").arg(chromosome).arg(daughter));
}

// The bar that box() with the same numbers shows and hides. The lower-case "chr" sets these names
// apart from the mother's "Chr6CM". It comes back as a plain QWidget, so a caller that needs the
// fill colour casts it to Shape.
QWidget *bar(QWidget *w, int chromosome, int daughter)
{
    return TestSupport::control(w, QStringLiteral("chr%1C%2").arg(chromosome).arg(daughter));
}

// The boxes named "6C1", "10C2", ... as the pupil would tick them, in any order.
QList<bool> ticksOf(const QStringList &names)
{
    // Twenty slots, the ten of cell 1 first and then the ten of cell 2. exercice8Right() is given
    // its ticks in this order.
    QList<bool> ticks(20, false);
    for (const QString &name : names) {
        const QStringList parts = name.split(QLatin1Char('C'));
        // "10C2" splits into "10" and "2" and sets (2 - 1) * 10 + 10 - 1 = 19; "6C1" sets 5. A
        // name must have both parts, or parts[1] is out of range. A repeated name sets its slot
        // once, whereas a second click would untick the box, so the lists that are also clicked
        // must not repeat a name.
        ticks[(parts[1].toInt() - 1) * 10 + parts[0].toInt() - 1] = true;
    }
    return ticks;
}

// inCell({"6", "7"}, 2) gives "6C2", "7C2", the form that ticksOf() reads and that follows "chk"
// in the box names.
QStringList inCell(const QStringList &chromosomes, int daughter)
{
    QStringList names;
    for (const QString &c : chromosomes)
        names << c + QStringLiteral("C%1").arg(daughter);
    return names;
}

// Where each cell's drawings lie in the stack: its white body, then its chromosome bars,
// then its nucleus in front.
int stackIndex(QWidget *w, const QString &name)
{
    // Qt paints sibling widgets in the order of children(), so a higher index lies in front, and
    // hidden widgets have their place too. Both names compared must be direct children of w, as
    // indexOf() gives -1 for anything deeper; that is why correction() passes frameRep for the
    // drawings inside the panel.
    return int(w->children().indexOf(TestSupport::control(w, name)));
}

} // namespace

class Exercice8Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void grids();
    void tickingShowsAndHidesBars();
    void answerCheck_data();
    void answerCheck();
    void correction();
    void reopenedAfterAbandon();
};

// The window before any input: its texts, what is visible or hidden, and the stacking of the
// drawings.
void Exercice8Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 8);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice8"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 8"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(),
             QStringLiteral("Division cellulaire et transmission des chromosomes"));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblQuestion")->text(),
             QStringLiteral("Sélectionne les chromosomes que possède chaque cellule-fille à l'issue de la division "
                            "cellulaire."));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label2")->text(),
             QStringLiteral("Voici une cellule-mère possédant 4 chromosomes :"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label4Exo7")->text(), QStringLiteral("Cellule-mère"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label5Exo7")->text(), QStringLiteral("Cellules filles"));
    QVERIFY(TestSupport::control<QLabel>(w, "Label5Exo7")->font().underline());
    QCOMPARE(TestSupport::control<QLabel>(w, "lblInfo")->text(),
             QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    for (const char *name : {"Shape24", "Shape26", "Shape28", "Shape81", "Line7", "Shape3", "Shape32", "Shape1",
                             "Shape33", "Shape2", "Shape35"})
        QVERIFY2(TestSupport::shown(w, name), name);
    // The verdict pictures, the two buttons that follow it and the correction panel must not show
    // before Validation. Passing the name to QVERIFY2 tells which widget failed in the loop.
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "frameRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    // The mother cell's four chromosomes.
    const QList<std::pair<const char *, QColor>> mother = {{"Chr6CM", QColor(0xff, 0x00, 0x00)},
                                                           {"Chr7CM", QColor(0xff, 0xff, 0xc0)},
                                                           {"Chr8CM", QColor(0xff, 0xc0, 0xff)},
                                                           {"Chr10CM", QColor(0x80, 0x80, 0xff)}};
    // A bar behind Shape3 would be covered by the cell's body, and one in front of Shape32 would
    // cross the nucleus.
    for (const auto &[name, colour] : mother) {
        auto *shape = TestSupport::control<Shape>(w, name);
        QVERIFY(shape->isVisible());
        QCOMPARE(shape->fillColor(), colour);
        QVERIFY(stackIndex(w, "Shape3") < stackIndex(w, name));
        QVERIFY(stackIndex(w, name) < stackIndex(w, "Shape32"));
    }
    QCOMPARE(TestSupport::control(w, "Chr6CM")->geometry(), QRect(320, 288, 9, 65));
    // All ten bars of each daughter cell are checked though none is visible yet, since any of them
    // can be ticked later.
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(stackIndex(w, "Shape1") < stackIndex(w, QStringLiteral("chr%1C1").arg(i)));
        QVERIFY(stackIndex(w, QStringLiteral("chr%1C1").arg(i)) < stackIndex(w, "Shape33"));
        QVERIFY(stackIndex(w, "Shape2") < stackIndex(w, QStringLiteral("chr%1C2").arg(i)));
        QVERIFY(stackIndex(w, QStringLiteral("chr%1C2").arg(i)) < stackIndex(w, "Shape35"));
    }
}

// Twenty boxes, each with the sample bar of its chromosome to its right, unticked and
// hiding their bars; every box has a name of its own for a screen reader.
void Exercice8Test::grids()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 8);
    // One row for each daughter cell, one column for each chromosome. The Shape numbers follow no
    // order that could be computed, so the pairs are written out.
    const char *samples[2][10] = {
            {"Shape5", "Shape6", "Shape7", "Shape12", "Shape10", "Shape8", "Shape13", "Shape4", "Shape11", "Shape14"},
            {"Shape15", "Shape16", "Shape17", "Shape21", "Shape19", "Shape18", "Shape22", "Shape9", "Shape20",
             "Shape23"}};
    // Bar lengths in twips, by chromosome, the same in both cells: 1, 2, 3, 6 and 8 are long, the
    // others short.
    const int lengths[10] = {855, 855, 855, 495, 495, 855, 495, 855, 495, 495};
    QSet<QString> names;
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 10; ++i) {
            QCheckBox *check = box(w, i, j);
            QVERIFY(check->isVisible());
            QVERIFY(check->isEnabled());
            QVERIFY(!check->isChecked());
            QCOMPARE(check->text(), QString());
            // Odd chromosomes stand in the left column and even ones in the right, two to a line.
            // For i = 6, j = 1 the box is at left 13440 and top 2400 + 360 * 2 = 3120, because (6
            // - 1) / 2 is 2 in whole numbers.
            const int left = i % 2 ? 12000 : 13440;
            const int top = (j == 1 ? 2400 : 5760) + 360 * ((i - 1) / 2);
            QCOMPARE(check->geometry(), px(Twips {left, top, 255, 255}));
            auto *sample = TestSupport::control<Shape>(w, samples[j - 1][i - 1]);
            QCOMPARE(sample->geometry(), px(Twips {left + 360, top + 120, lengths[i - 1], 135}));
            // This local name hides the inCell() helper within the loop. The bar itself is what
            // the sample must match in colour, or the pupil would tick one colour and see another
            // drawn.
            auto *inCell = qobject_cast<Shape *>(bar(w, i, j));
            QVERIFY(!inCell->isVisible());
            QCOMPARE(sample->fillColor(), inCell->fillColor());
            QVERIFY(check->accessibleName().startsWith(QStringLiteral("Cellule-fille %1 : chromosome ").arg(j)));
            names << check->accessibleName();
        }
    }
    // A set drops duplicates, so twenty entries prove that no two boxes share an accessible name.
    QCOMPARE(names.size(), 20);
    QCOMPARE(TestSupport::control(w, "chr1C2")->geometry(), px(Twips {9360, 6840, 855, 135}));
}

// Each toggle, by mouse or by the space bar, shows or hides the box's own bar and no other.
void Exercice8Test::tickingShowsAndHidesBars()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 8);
    // Reads the bars, not the ticks, and lists them by cell and then by chromosome. Expected lists
    // must be written in that order, whatever the order of the clicks.
    const auto barsShown = [&] {
        QStringList shown;
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 10; ++i)
                if (bar(w, i, j)->isVisible())
                    shown << QStringLiteral("%1C%2").arg(i).arg(j);
        return shown;
    };
    TestSupport::click(box(w, 6, 1));
    QCOMPARE(barsShown(), QStringList {"6C1"});
    TestSupport::click(box(w, 6, 1));
    QCOMPARE(barsShown(), QStringList());
    QVERIFY(!box(w, 6, 1)->isChecked());

    // The space bar on the box that has the focus.
    box(w, 3, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box(w, 3, 2), Qt::Key_Space);
    QVERIFY(box(w, 3, 2)->isChecked());
    QCOMPARE(barsShown(), QStringList {"3C2"});
    QTest::keyClick(box(w, 3, 2), Qt::Key_Space);
    QCOMPARE(barsShown(), QStringList());

    // The order of the clicks does not matter: what ends ticked is drawn.
    for (int i : {10, 1, 8, 1, 6, 7})
        TestSupport::click(box(w, i, 2));
    // Box 1 was clicked twice and so ends unticked. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    QCOMPARE(barsShown(), (QStringList {"6C2", "7C2", "8C2", "10C2"}));
}

// Qt Test runs answerCheck() once for each row; the column names here must match those in its
// QFETCH lines.
void Exercice8Test::answerCheck_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("right");

    const QStringList both = inCell(mothers, 1) + inCell(mothers, 2);
    QStringList everything;
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 10; ++i)
            everything << QStringLiteral("%1C%2").arg(i).arg(j);

    QTest::newRow("nothing ticked") << QStringList() << false;
    QTest::newRow("the four in both cells") << both << true;
    // This row and the next fill one cell each, so a check that looked at a single cell would fail
    // on one of them.
    QTest::newRow("the four in cell 1 only") << inCell(mothers, 1) << false;
    QTest::newRow("the four in cell 2 only") << inCell(mothers, 2) << false;
    // The mother's four are all there in both cells, but extra chromosomes make the answer wrong.
    QTest::newRow("all twenty ticked") << everything << false;
    QTest::newRow("the four plus one more in cell 2") << both + QStringList {"1C2"} << false;
    QTest::newRow("the four plus magenta in cell 1") << both + QStringList {"9C1"} << false;
    QTest::newRow("blue missing in cell 2") << (inCell(mothers, 1) + inCell({"6", "7", "8"}, 2)) << false;
    // Still four ticks in each cell, so counting them is not enough to judge the answer.
    QTest::newRow("red swapped for light grey")
            << (inCell({"1", "7", "8", "10"}, 1) + inCell({"1", "7", "8", "10"}, 2)) << false;
    QTest::newRow("the four, typed in another order")
            << QStringList {"10C2", "7C1", "8C2", "6C1", "6C2", "10C1", "7C2", "8C1"} << true;
}

// Tests the same ticks twice: first through the rule alone, then through the window with real
// clicks. A failed QCOMPARE returns at once, so the window is opened only when the rule agrees.
void Exercice8Test::answerCheck()
{
    QFETCH(QStringList, ticked);
    QFETCH(bool, right);

    QCOMPARE(exercice8Right(ticksOf(ticked)), right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 8);
    QVERIFY(w);
    for (const QString &name : ticked)
        TestSupport::click(TestSupport::control(w, QStringLiteral("chk") + name));
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, right, errorMessage);

    // The boxes are disabled for good with their ticks, and the chosen bars stay drawn.
    const QList<bool> ticks = ticksOf(ticked);
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 10; ++i) {
            // Same index as in ticksOf(): cell 2, chromosome 3 is slot 12.
            const bool tick = ticks[(j - 1) * 10 + i - 1];
            QVERIFY(!box(w, i, j)->isEnabled());
            QCOMPARE(box(w, i, j)->isChecked(), tick);
            QCOMPARE(bar(w, i, j)->isVisible(), tick);
        }
    }
    // Clicks on locked boxes must change neither tick nor bar. In most rows box 2 is unticked and
    // box 6 ticked, so both states are tried. For cell 1 the slot is simply i - 1.
    for (int i : {2, 6}) {
        TestSupport::click(box(w, i, 1));
        QCOMPARE(box(w, i, 1)->isChecked(), ticks[i - 1]);
        QCOMPARE(bar(w, i, 1)->isVisible(), ticks[i - 1]);
    }
}

// After a wrong answer: the red cross stays beside the correct cell and its text.
void Exercice8Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 8);
    // Cell 1 is right and cell 2 is not: it has 6 but lacks 7, 8 and 10, and has 3 too many.
    for (const QString &name : inCell(mothers, 1) + QStringList {"6C2", "3C2"})
        TestSupport::click(TestSupport::control(w, QStringLiteral("chk") + name));
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::control<QLabel>(w, "lblInfo")->text(),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QVERIFY(TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));

    QWidget *frameRep = TestSupport::control(w, "frameRep");
    QVERIFY(frameRep->isVisible());
    QCOMPARE(frameRep->geometry(), px(Twips {4440, 7440, 4215, 3255}));
    auto *lblRep = TestSupport::control<QLabel>(frameRep, "lblRep");
    QVERIFY(lblRep->isVisible());
    QCOMPARE(lblRep->text(),
             QStringLiteral(" Les deux cellules-filles possèdent les mêmes chromosomes que la cellule-mère."));
    QCOMPARE(lblRep->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    // The text is whole inside the panel, which clips its label's right edge.
    const QRect text = lblRep->fontMetrics().boundingRect(lblRep->rect(), int(lblRep->alignment()) | Qt::TextWordWrap,
                                                          lblRep->text());
    // The text's rectangle is in the label's coordinates, so it is moved by the label's position
    // before being compared with the panel's.
    QVERIFY(frameRep->rect().contains(text.translated(lblRep->pos())));
    const QList<std::pair<const char *, QColor>> corrected = {{"Shape25", QColor(0xff, 0x00, 0x00)},
                                                              {"Shape29", QColor(0x80, 0x80, 0xff)},
                                                              {"Shape31", QColor(0xff, 0xff, 0xc0)},
                                                              {"Shape30", QColor(0xff, 0xc0, 0xff)}};
    // The same colours as the mother's four, layered between body and nucleus as in the other
    // cells.
    for (const auto &[name, colour] : corrected) {
        QCOMPARE(TestSupport::control<Shape>(frameRep, name)->fillColor(), colour);
        QVERIFY(stackIndex(frameRep, "Shape34") < stackIndex(frameRep, name));
        QVERIFY(stackIndex(frameRep, name) < stackIndex(frameRep, "Shape37"));
    }

    // The pupil's ticks and bars are left as they were.
    const QList<bool> ticks = ticksOf(inCell(mothers, 1) + QStringList {"6C2", "3C2"});
    // Undoes the index of ticksOf(): k = 12 gives chromosome 3 of cell 2, the "3C2" ticked above.
    for (int k = 0; k < 20; ++k) {
        QCOMPARE(box(w, k % 10 + 1, k / 10 + 1)->isChecked(), ticks[k]);
        QCOMPARE(bar(w, k % 10 + 1, k / 10 + 1)->isVisible(), ticks[k]);
    }

    TestSupport::continueToMenu(w, m_menu, false);
}

// Leaving without Validation must keep neither the ticks nor a result.
void Exercice8Test::reopenedAfterAbandon()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 8);
    for (const QString &name : inCell(mothers, 1))
        TestSupport::click(TestSupport::control(w, QStringLiteral("chk") + name));
    TestSupport::click(TestSupport::control(w, "imgAbandon"));
    TestSupport::settle();
    // QPointer turns null when its window is deleted, so this proves the old window is gone and
    // the one opened next is not the same object with its ticks.
    QVERIFY(w.isNull());

    w = TestSupport::openExercise(m_menu, 8);
    QVERIFY(w);
    for (int k = 0; k < 20; ++k) {
        QVERIFY(!box(w, k % 10 + 1, k / 10 + 1)->isChecked());
        QVERIFY(!bar(w, k % 10 + 1, k / 10 + 1)->isVisible());
    }
    // Neither the abandoned attempt nor the reopening counts as an attempt.
    QCOMPARE(session().result(8), ExerciseResult::NotAttempted);
}

HELIXOR_TEST_MAIN(Exercice8Test)
#include "tst_exercice8.moc"
