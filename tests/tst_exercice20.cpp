// Exercise 20 from the menu, as a pupil works it: the gametes' lists that fill the
// crossing table, the egg cell of the albino child to tick, the ordered verdict with its
// two error texts, and the corrected table.
#include "testsupport.h"

#include "exercises/exercice20.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// Expected for the verdict Wrong. It differs from standardError in a single word, "corrcetion",
// and that word is all that tells the two messages apart, so it must stay exactly as written.
const QString ownError = QStringLiteral("Tu as commis des erreurs. Si tu désires voir la corrcetion de cet exercice, "
                                        "clique sur Correction. Sinon clique sur Continuer pour passer à la suite.");
// Expected only when all four boxes are ticked.
const QString standardError =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
// The order matters: position i matches texts[i] in the rows, and answerOf passes the texts on in
// the same order.
const QStringList lists = {"cbOvule1", "cbOvule2", "cbSperm1", "cbSperm2"};
// Box n belongs to egg cell n. As fills shows, cell 1 joins ovule 1 with sperm 1, cell 2 ovule 1
// with sperm 2, cell 3 ovule 2 with sperm 1, and cell 4 ovule 2 with sperm 2.
const QStringList checks = {"Check1", "Check2", "Check3", "Check4"};
// White is a band not yet filled, green stands for the allele A and yellow for a.
const QColor white(Qt::white), green(0x80, 0xff, 0x80), yellow(0xff, 0xff, 0x80);

// What a gamete's list fills: its band, then the bands and letters of its two egg cells.
struct Fills
{
    // The gamete's own band comes first, then one band in each of the two egg cells that receive
    // it.
    QStringList bands;
    QStringList letters;
};
// Each egg cell turns up under two lists, one ovule and one sperm: cell 2 takes Al1 from cbOvule1
// and Al2 from cbSperm2. QMap iterates in key order, so table() lists its entries in the same
// order on each call.
const QMap<QString, Fills> fills = {
        {"cbOvule1", {{"ShapeOvule1", "Shape1Cellule1", "Shape1Cellule2"}, {"lblCellule1Al1", "lblCellule2Al1"}}},
        {"cbOvule2", {{"ShapeOvule2", "Shape1Cellule3", "Shape1Cellule4"}, {"lblCellule3Al1", "lblCellule4Al1"}}},
        {"cbSperm1", {{"ShapeSp1", "Shape2Cellule1", "Shape2Cellule3"}, {"lblCellule1Al2", "lblCellule3Al2"}}},
        {"cbSperm2", {{"ShapeSp2", "Shape2Cellule2", "Shape2Cellule4"}, {"lblCellule2Al2", "lblCellule4Al2"}}},
};

// The result of control() is used directly, so the name must be that of a Shape present in the
// widget.
QColor fillOf(QWidget *w, const QString &name)
{
    return TestSupport::control<Shape>(w, name)->fillColor();
}

// The whole table as the pupil sees it: every band's colour and every letter.
QStringList table(QWidget *w)
{
    // Gives 20 entries of the form name=value, from four lists with three bands and two letters
    // each, such as "ShapeOvule1=#ffffff" or "lblCellule1Al1=-". Plain strings let a test swap
    // single entries and compare the whole table at once.
    QStringList state;
    for (const Fills &f : fills) {
        for (const QString &band : f.bands)
            state << band + QLatin1Char('=') + fillOf(w, band).name();
        for (const QString &letter : f.letters)
            state << letter + QLatin1Char('=') + TestSupport::control<QLabel>(w, letter)->text();
    }
    return state;
}

// The verdict rows, shared by the pure check and the window.
using Ticks = QList<bool>;
// Turns a row into the structure the check takes. Both lists need at least four entries, in the
// order of lists and checks.
CrossingAnswer answerOf(const QStringList &texts, const Ticks &ticks)
{
    // The empty braces start the ticks as false; the loop then copies the row's values.
    CrossingAnswer a {texts[0], texts[1], texts[2], texts[3], {}};
    for (int i = 0; i < 4; ++i)
        a.ticked[i] = ticks[i];
    return a;
}

// A click toggles a box, so this gives the wanted ticks only on a window whose boxes are still
// unticked.
void tick(QWidget *w, const Ticks &ticks)
{
    for (int i = 0; i < 4; ++i)
        if (ticks[i])
            TestSupport::click(TestSupport::control(w, checks[i]));
}

} // namespace

// Lets CrossingVerdict travel in a column of test data. The macro has to stand at global scope,
// hence after the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(CrossingVerdict)

class Exercice20Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void verdict_data();
    void verdict();
    void answerInTheWindow_data();
    void answerInTheWindow();
    void pickFillsTheTable_data();
    void pickFillsTheTable();
    void laterPickOverwrites();
    void typingNeverFillsTheTable();
    void typedLetterThenEnterWhileFocused();
    void correction();
    void correctionBoxesTakeNoChange_data();
    void correctionBoxesTakeNoChange();
};

// Pins the state before any input, down to the colours of the parents' cells and the unfilled
// table.
void Exercice20Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 20);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice20"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label6")->text(), QStringLiteral("Exercice 20"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("Maladie génétique et hérédité"));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    QCOMPARE(TestSupport::control<QLabel>(w, "lbl2")->text(),
             QStringLiteral("Les schémas représentent les cellules-mères des gamètes pour un couple d'individus "
                            "possédant chacun un allèle A normal "
                            "dominant et un allèle a anormal récessif responsable de l'albinisme. Ces allèles sont "
                            "portés par la paire de chromosomes N° 11."));
    QCOMPARE(TestSupport::control<QLabel>(w, "lbl3")->text(),
             QStringLiteral("Compléte le tableau ci-contre en indiquant les allèles portés par les chromosomes des "
                            "gamètes et ceux portés par les "
                            "chromosomes des 4 différentes cellules-oeufs pouvant se former lors de la fécondation. "
                            "Puis sélectionne en les cochant "
                            "les cellules-oeufs pour lesquelles le futur individu serait albinos."));
    QCOMPARE(TestSupport::control<QLabel>(w, "lbl3")->palette().color(QPalette::WindowText), QColor(0x89, 0x41, 0x25));
    for (const char *name : {"Shape79", "Shape80", "Shape81", "Shape82", "Line4"})
        QVERIFY2(TestSupport::shown(w, name), name);
    // Frame1 holds the corrected table, so it must stay hidden along with the pictures that follow
    // a verdict.
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "Frame1"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    // The parents' cells: A on a green band, a on a yellow one, on the pair 11.
    for (const char *name : {"Shape11", "Shape7"})
        QCOMPARE(fillOf(w, name), green);
    for (const char *name : {"Shape10", "Shape8"})
        QCOMPARE(fillOf(w, name), yellow);
    QCOMPARE(TestSupport::control<QLabel>(w, "Label3")->text(), QStringLiteral("chr 11"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label5")->text(), QStringLiteral("Cellule-mère d'ovule"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label4")->text(), QStringLiteral("Cellule-mère de spermatozoïde"));
    QCOMPARE(TestSupport::control(w, "Shape73")->geometry(), QRect(336, 392, 121, 105));

    // Lists empty with the two alleles; table white with "-"; boxes unticked.
    for (const QString &name : lists) {
        auto *list = TestSupport::control<QComboBox>(w, name);
        // Unlike a plain drop-down, these lists accept typed text, which is why the verdict rows
        // include texts that are not items.
        QVERIFY(list->isEditable());
        QCOMPARE(list->currentText(), QString());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("A"));
        // The two items differ only in case, and their order matters too: laterPickOverwrites
        // presses the Up key to get from "a" back to "A".
        QCOMPARE(list->itemText(1), QStringLiteral("a"));
        QCOMPARE(list->geometry().size(), QSize(36, 24)); // 2 px wider than designed: a chosen allele shows whole
        QVERIFY(!list->accessibleName().isEmpty());
        for (const QString &band : fills[name].bands)
            QCOMPARE(fillOf(w, band), white);
        // The dash marks a letter not yet filled; pickFillsTheTable searches for it to build its
        // expected table.
        for (const QString &letter : fills[name].letters)
            QCOMPARE(TestSupport::control<QLabel>(w, letter)->text(), QStringLiteral("-"));
    }
    for (const QString &name : checks) {
        auto *box = TestSupport::control<QCheckBox>(w, name);
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QString());
        QCOMPARE(box->size(), QSize(17, 17));
        // The box has no text of its own, so the accessible name is what a screen reader has to
        // announce.
        QVERIFY(!box->accessibleName().isEmpty());
    }
    TestSupport::verifyInputsNamed(w);
}

// The rows fix the order of the verdict. Four ticks give AllTicked whatever the lists hold.
// Otherwise Right needs one A and one a among the ovules, the same among the sperms, and a tick on
// the a-with-a cell alone; everything else is Wrong.
void Exercice20Test::verdict_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<CrossingVerdict>("verdict");

    const QStringList usual = {"A", "a", "A", "a"};
    const Ticks none = {false, false, false, false}, all = {true, true, true, true};
    using V = CrossingVerdict;
    // Ovule 2 and sperm 2 carry the a, and they meet in cell 4.
    QTest::newRow("A a A a, Check4 only") << usual << Ticks {false, false, false, true} << V::Right;
    // The gametes may be entered in either order, and the box to tick moves along: here ovule 1
    // and sperm 2 carry the a, which makes it cell 2.
    QTest::newRow("a A A a, Check2 only")
            << QStringList {"a", "A", "A", "a"} << Ticks {false, true, false, false} << V::Right;
    QTest::newRow("A a a A, Check3 only")
            << QStringList {"A", "a", "a", "A"} << Ticks {false, false, true, false} << V::Right;
    // With a in ovule 1 and sperm 1 the albino cell is the first.
    QTest::newRow("a A a A, Check1 only")
            << QStringList {"a", "A", "a", "A"} << Ticks {true, false, false, false} << V::Right;
    // The lists are right here, yet four ticks get their own verdict and with it the other error
    // text.
    QTest::newRow("all four ticked") << usual << all << V::AllTicked;
    QTest::newRow("only Check1") << usual << Ticks {true, false, false, false} << V::Wrong;
    QTest::newRow("no box ticked") << usual << none << V::Wrong;
    // Each parent carries both alleles, so the two ovules must differ. With A in both, no cell
    // receives two a's and no tick could be right.
    QTest::newRow("both ovules A") << QStringList {"A", "A", "A", "a"} << Ticks {false, false, false, true} << V::Wrong;
    QTest::newRow("both ovules A, all ticked") << QStringList {"A", "A", "A", "a"} << all << V::AllTicked;
    // The ticks suit this table, since ovule 2 with a meets a in both cells 3 and 4. It is Wrong
    // all the same: the sperms must be one A and one a, so ticks that agree with the lists are not
    // enough.
    QTest::newRow("both sperms a") << QStringList {"A", "a", "a", "a"} << Ticks {false, false, true, true} << V::Wrong;
    QTest::newRow("a list left empty") << QStringList {"A", "a", "", "a"} << Ticks {false, false, false, true}
                                       << V::Wrong;
    QTest::newRow("nothing at all") << QStringList {"", "", "", ""} << none << V::Wrong;
    // Four ticks outrank even empty lists; without them the same texts give Wrong in the row
    // above.
    QTest::newRow("nothing, all ticked") << QStringList {"", "", "", ""} << all << V::AllTicked;
    // A typed text that is neither allele is wrong, right after the empty lists.
    QTest::newRow("typed B") << QStringList {"A", "a", "A", "B"} << Ticks {false, false, false, true} << V::Wrong;
    QTest::newRow("typed AA") << QStringList {"AA", "a", "A", "a"} << Ticks {false, false, false, true} << V::Wrong;
    // The text is compared as typed, without trimming.
    QTest::newRow("typed a with a space")
            << QStringList {"A", "a ", "A", "a"} << Ticks {false, false, false, true} << V::Wrong;
    // Four ticks also outrank a text that is neither allele.
    QTest::newRow("typed text, all ticked") << QStringList {"x", "a", "A", "a"} << all << V::AllTicked;
    // The albino cell must be the only one ticked.
    QTest::newRow("Check1 and Check4") << usual << Ticks {true, false, false, true} << V::Wrong;
    QTest::newRow("three ticked with the albino one") << usual << Ticks {true, true, false, true} << V::Wrong;
    // Three ticks are an ordinary mistake; only the full four change the verdict.
    QTest::newRow("three ticked without it") << usual << Ticks {true, true, true, false} << V::Wrong;
}

// Runs the check alone, without a window, so a failure here points at the rule and not at the
// controls.
void Exercice20Test::verdict()
{
    QFETCH(QStringList, texts);
    QFETCH(Ticks, ticks);
    QFETCH(CrossingVerdict, verdict);
    QCOMPARE(exercice20Verdict(answerOf(texts, ticks)), verdict);
}

// A smaller choice of rows for the real window. The column how says whether the texts are picked
// from the drop-down or typed.
void Exercice20Test::answerInTheWindow_data()
{
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<CrossingVerdict>("verdict");

    using V = CrossingVerdict;
    using E = TestSupport::Entry;
    const QStringList usual = {"A", "a", "A", "a"};
    QTest::newRow("picked, Check4") << E::Pick << usual << Ticks {false, false, false, true} << V::Right;
    QTest::newRow("picked, Check2") << E::Pick << QStringList {"a", "A", "A", "a"} << Ticks {false, true, false, false}
                                    << V::Right;
    QTest::newRow("picked, Check1 and Check4") << E::Pick << usual << Ticks {true, false, false, true} << V::Wrong;
    QTest::newRow("picked, all four") << E::Pick << usual << Ticks {true, true, true, true} << V::AllTicked;
    // Empty texts leave the lists as they opened, so this is Validation clicked on an untouched
    // window.
    QTest::newRow("nothing done") << E::Pick << QStringList {"", "", "", ""} << Ticks {false, false, false, false}
                                  << V::Wrong;
    // Completion in an editable QComboBox ignores case by default, and A is the first item. Should
    // a typed a turn into A, the lists would read A A A A and the verdict would be Wrong, so Right
    // proves that the case is kept.
    QTest::newRow("typed, Check4") << E::Type << usual << Ticks {false, false, false, true} << V::Right;
    QTest::newRow("typed capital for a") << E::Type << QStringList {"A", "A", "A", "a"}
                                         << Ticks {false, false, false, true} << V::Wrong;
    // A text like "b" is no item of the list and can only get there by typing.
    QTest::newRow("typed other text") << E::Type << QStringList {"A", "b", "A", "a"}
                                      << Ticks {false, false, false, true} << V::Wrong;
}

void Exercice20Test::answerInTheWindow()
{
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(Ticks, ticks);
    QFETCH(CrossingVerdict, verdict);
    // The pure check is asked first, so that a row with a wrong expectation fails before the
    // window comes into play.
    QCOMPARE(exercice20Verdict(answerOf(texts, ticks)), verdict);

    // A QPointer becomes null if the window is deleted on the way, where a raw pointer would
    // dangle.
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 20);
    QVERIFY(w);
    // Lists and boxes must both be filled before Validation, which locks them.
    TestSupport::fillLists(w, lists, how, texts);
    tick(w, ticks);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    const bool right = verdict == CrossingVerdict::Right;
    // Only AllTicked brings the standard text. A Right row passes ownError as well, but there the
    // flag right announces a success.
    TestSupport::verifyValidated(w, m_menu, right, verdict == CrossingVerdict::AllTicked ? standardError : ownError);
    TestSupport::verifyListsKept(w, lists, texts);
    for (int i = 0; i < 4; ++i) {
        auto *box = TestSupport::control<QCheckBox>(w, checks[i]);
        // A locked box must still show the tick the pupil gave it.
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->isChecked(), ticks[i]);
    }
    // A verdict alone does not reveal the corrected table, not even a wrong one.
    QVERIFY(!TestSupport::shown(w, "Frame1"));
}

// Eight rows, four lists with two alleles each.
void Exercice20Test::pickFillsTheTable_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("allele");
    for (const QString &list : lists) {
        QTest::newRow(qPrintable(list + QStringLiteral(" A"))) << list << QStringLiteral("A");
        QTest::newRow(qPrintable(list + QStringLiteral(" a"))) << list << QStringLiteral("a");
    }
}

// One pick sets three bands and two letters, and nothing else.
void Exercice20Test::pickFillsTheTable()
{
    QFETCH(QString, list);
    QFETCH(QString, allele);
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 20);
    // Taken from a fresh window, where all bands are white and all letters are dashes; the
    // replacements below search for exactly those values.
    const QStringList before = table(w);
    TestSupport::pick(TestSupport::control<QComboBox>(w, list), allele);

    const QColor colour = allele == QLatin1String("A") ? green : yellow;
    QStringList expected = before;
    // For cbOvule1 and a, "ShapeOvule1=#ffffff" becomes "ShapeOvule1=#ffff80", and the two cell
    // bands follow suit. The old entry must exist, as indexOf would otherwise return -1, which is
    // no valid position for replace.
    for (const QString &band : fills[list].bands)
        expected.replace(expected.indexOf(band + QStringLiteral("=#ffffff")), band + QLatin1Char('=') + colour.name());
    // Likewise "lblCellule1Al1=-" becomes "lblCellule1Al1=a".
    for (const QString &letter : fills[list].letters)
        expected.replace(expected.indexOf(letter + QStringLiteral("=-")), letter + QLatin1Char('=') + allele);
    // Comparing all 20 entries also proves that the 15 belonging to the other lists did not
    // change.
    QCOMPARE(table(w), expected);
}

// The table must follow the latest choice, whether it comes from the drop-down or from the
// keyboard.
void Exercice20Test::laterPickOverwrites()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 20);
    auto *list = TestSupport::control<QComboBox>(w, "cbSperm2");
    TestSupport::pick(list, QStringLiteral("a"));
    for (const char *band : {"ShapeSp2", "Shape2Cellule2", "Shape2Cellule4"})
        QCOMPARE(fillOf(w, band), yellow);
    for (const char *letter : {"lblCellule2Al2", "lblCellule4Al2"})
        QCOMPARE(TestSupport::control<QLabel>(w, letter)->text(), QStringLiteral("a"));

    // With the arrow key, back to the first item.
    w->activateWindow();
    // The application has a focus widget only while one of its windows is active, and the key
    // press below is sent to that widget.
    QVERIFY(QTest::qWaitForWindowActive(w));
    list->setFocus(Qt::OtherFocusReason);
    // Moves from "a" at index 1 to "A" at index 0 without opening the drop-down. The key goes to
    // the focus widget because in an editable list that may be the inner line edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(list->currentText(), QStringLiteral("A"));
    for (const char *band : {"ShapeSp2", "Shape2Cellule2", "Shape2Cellule4"})
        QCOMPARE(fillOf(w, band), green);
    for (const char *letter : {"lblCellule2Al2", "lblCellule4Al2"})
        QCOMPARE(TestSupport::control<QLabel>(w, letter)->text(), QStringLiteral("A"));
}

// Typing, Enter and leaving the list fill nothing; the typed text still counts.
void Exercice20Test::typingNeverFillsTheTable()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 20);
    // The untouched table, compared twice below: after typing and again after the verdict.
    const QStringList before = table(w);
    const QStringList texts = {"A", "a", "A", "a"};
    for (int i = 0; i < 4; ++i) {
        auto *list = TestSupport::control<QComboBox>(w, lists[i]);
        TestSupport::type(list, texts[i]);
        // Return in an editable combo box can select the matching item as if it had been picked.
        // The text must stay as typed, and the comparison after the loop shows that the table was
        // not filled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(list->currentText(), texts[i]);
    }
    // This click also gives the right tick: with A a A a the albino cell is the fourth, so the
    // verdict below is a success.
    TestSupport::click(TestSupport::control(w, "Check4")); // leaves the last list
    QCOMPARE(table(w), before);

    TestSupport::click(TestSupport::control(w, "imgValidation"));
    // The exercise succeeds although the table still shows dashes, so the verdict rests on the
    // texts in the lists and not on the table.
    TestSupport::verifyValidated(w, m_menu, true, ownError);
    QCOMPARE(table(w), before);
}

// A lower-case letter typed, then Enter, with Validation clicked while the list still has
// the focus: the letter as typed is what counts, and the table stays unfilled.
void Exercice20Test::typedLetterThenEnterWhileFocused()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 20);
    // The empty first text leaves cbOvule1 alone, to be typed into last.
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, {"", "a", "A", "a"});
    TestSupport::click(TestSupport::control(w, "Check4"));
    // Three lists have filled their parts by now; the bands and letters of cbOvule1 are the ones
    // that must stay unfilled.
    const QStringList before = table(w);
    w->activateWindow(); // the pupil's window has the keyboard again once the drop-down is gone
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *ovule1 = TestSupport::control<QComboBox>(w, "cbOvule1");
    TestSupport::type(ovule1, QStringLiteral("a"));
    QWidget *focus = QApplication::focusWidget();
    // Depending on where Qt puts the focus, it is either the list itself or its inner line edit.
    QVERIFY(focus == ovule1 || focus == ovule1->lineEdit());
    QTest::keyClick(focus, Qt::Key_Enter);
    // Enter must not move the focus, otherwise Validation would not be clicked during the entry,
    // which is the case under test.
    QCOMPARE(QApplication::focusWidget(), focus);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    QCOMPARE(ovule1->currentText(), QStringLiteral("a"));
    QCOMPARE(table(w), before);
    // Had the typed a been turned into A, the lists would read A a A a with Check4 ticked, which
    // is Right. The failure therefore proves that the small letter counted.
    TestSupport::verifyValidated(w, m_menu, false, ownError); // both ovules a
}

void Exercice20Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 20);
    // With a in ovule 1 and sperm 2 the albino cell is the second, so ticking Check4 is wrong. The
    // pupil's table also differs from the corrected one, which makes an overwritten table
    // noticeable.
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, {"a", "A", "A", "a"});
    TestSupport::click(TestSupport::control(w, "Check4"));
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, false, ownError);
    // Taken after the verdict and before the correction, to show that the correction leaves it
    // alone.
    const QStringList pupilsTable = table(w);
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QWidget *frame = TestSupport::control(w, "Frame1");
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), QRect(608, 368, 377, 345));
    // Beside the pupil's table, which keeps its choices and ticks.
    QVERIFY(!frame->geometry().intersects(TestSupport::control(w, "Shape33")->geometry()));
    QCOMPARE(table(w), pupilsTable);
    QVERIFY(TestSupport::control<QCheckBox>(w, "Check4")->isChecked());

    // The table filled in: the albino egg cell is the lower right one, and it alone is ticked.
    QVERIFY(TestSupport::control<QCheckBox>(frame, "Checkrep")->isChecked());
    for (const char *name : {"Check5", "Check7", "Check9"})
        QVERIFY2(!TestSupport::control<QCheckBox>(frame, name)->isChecked(), name);
    // Read in order, four single letters A a A a, then the pairs AA, Aa, Aa and aa: the crossing
    // of the usual answer, in which the last cell is the albino one.
    const QList<QPair<const char *, const char *>> letters = {
            {"Label29", "A"}, {"Label30", "a"}, {"Label31", "A"}, {"Label32", "a"}, {"Label28", "A"}, {"Label27", "A"},
            {"Label25", "A"}, {"Label26", "a"}, {"Label24", "A"}, {"Label23", "a"}, {"Label22", "a"}, {"Label21", "a"}};
    for (const auto &[name, text] : letters)
        QCOMPARE(TestSupport::control<QLabel>(frame, name)->text(), QString::fromLatin1(text));
    // The corrected table uses a stronger green than the pupil's table, while its yellow is the
    // same. Six bands of each colour match the six A's and six a's above.
    const QColor pureGreen(0x00, 0xff, 0x00);
    for (const char *name : {"Shape26", "Shape34", "Shape19", "Shape20", "Shape17", "Shape30"})
        QCOMPARE(TestSupport::control<Shape>(frame, name)->fillColor(), pureGreen);
    for (const char *name : {"Shape22", "Shape32", "Shape18", "Shape16", "Shape12", "Shape15"})
        QCOMPARE(TestSupport::control<Shape>(frame, name)->fillColor(), yellow);

    // Seeing the correction does not mend the result: the exercise still counts as failed.
    TestSupport::continueToMenu(w, m_menu, false);
}

// Three unticked boxes and the ticked one, so that a toggle is noticed in both directions.
void Exercice20Test::correctionBoxesTakeNoChange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("Check5") << "Check5" << false;
    QTest::newRow("Check7") << "Check7" << false;
    QTest::newRow("Check9") << "Check9" << false;
    QTest::newRow("Checkrep") << "Checkrep" << true;
}

// The corrected table cannot be made to show another answer: a click on one of its boxes,
// a click where it lies on the window and Space change nothing, the Tab key never reaches
// it, and the box keeps the look of the pupil's enabled boxes.
void Exercice20Test::correctionBoxesTakeNoChange()
{
    QFETCH(QString, box);
    QFETCH(bool, ticked);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 20);
    // Validating an untouched window is the shortest way to a failed verdict, and so to the
    // correction.
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, false, ownError);
    TestSupport::click(TestSupport::control(w, "imgCorrection"));
    QWidget *frame = TestSupport::control(w, "Frame1");
    QVERIFY(frame->isVisible());
    auto *check = TestSupport::control<QCheckBox>(frame, box);
    QCOMPARE(check->isChecked(), ticked);
    // Taken before any attempt and compared at the end, so even a change in drawing, such as a
    // focus frame, is noticed.
    const QImage look = frame->grab().toImage();

    TestSupport::click(check);
    QCOMPARE(check->isChecked(), ticked);
    // The click above goes to the box itself. This one goes to the window at the box's position,
    // so Qt looks for the receiver as it does for a real mouse.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, check->mapTo(w, check->rect().center()));
    QCOMPARE(check->isChecked(), ticked);
    // Space toggles a check box that accepts keys. It is sent straight to the box, which the pupil
    // could not reach with Tab.
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(check->isChecked(), ticked);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        // Checked after each press, because the focus could land on the box and move on again with
        // the next Tab.
        QVERIFY(QApplication::focusWidget() != check);
    }
    QCOMPARE(check->isChecked(), ticked);

    // The box refuses input while still enabled; disabling it would be simpler but would draw it
    // greyed.
    QVERIFY(check->isEnabled());
    // Looks at all four boxes, since an attempt on one must not change its neighbours either.
    for (const char *name : {"Check5", "Check7", "Check9", "Checkrep"})
        QCOMPARE(TestSupport::control<QCheckBox>(frame, name)->isChecked(), name == QLatin1String("Checkrep"));
    QCOMPARE(frame->grab().toImage(), look);
    // The attempts have not moved the exercise on to another phase either.
    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
}

HELIXOR_TEST_MAIN(Exercice20Test)
#include "tst_exercice20.moc"
