// Exercise 1 from the menu, as a pupil works it: the three lists, the answer check, the
// correction, and the way back to the menu.
#include "testsupport.h"

#include "controls/picture.h"
#include "exercises/exercice1.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

namespace {

// The right answers for cb1, cb2 and cb3 are ears, nose and traits. The other three strings are
// the wrong entry of each list, so a row can spoil one list and leave the rest right.
const QString ears = QStringLiteral("des oreilles de son père");
const QString nose = QStringLiteral("du nez de sa mère");
const QString traits = QStringLiteral("caractères héréditaires");
const QString mothersEars = QStringLiteral("des oreilles de sa mère");
const QString fathersNose = QStringLiteral("du nez de son père");
const QString individualTraits = QStringLiteral("caractères individuels");

QComboBox *list(QWidget *w, const char *name)
{
    return TestSupport::control<QComboBox>(w, QString::fromLatin1(name));
}

// The control that has the keyboard focus: a list, when its own text field has it.
QWidget *focused()
{
    QWidget *f = QApplication::focusWidget();
    // An editable QComboBox has a QLineEdit child that can be the widget reported as focused, so
    // going up one parent lets opening() compare with the list itself. The test of f comes first
    // because focusWidget() is null when no widget of the application has the focus; that null is
    // returned as it is.
    if (f && qobject_cast<QComboBox *>(f->parentWidget()))
        return f->parentWidget();
    return f;
}

using TestSupport::Entry;

} // namespace

class Exercice1Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void stacking();
    // QtTest pairs this with answerCheck() by the _data suffix and runs answerCheck() once per
    // row, so the two have to be renamed together.
    void answerCheck_data();
    void answerCheck();
    void correction();
    void continuerAfterRight();
    void continuerAfterCorrection();
    void abandonAndReopen();
};

// Checks the window before any input: texts, visible controls, lists, focus order, the refused
// close and the state of the menu entry.
void Exercice1Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 1);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0xff, 0xff, 0xfd));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label7")->text(), QStringLiteral("Exercice 1"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label2")->text(), QStringLiteral("Hérédité et caractères d'un individu"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label4")->text(),
             QStringLiteral("Dans cette famille, le fils a hérité  :"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label5")->text(), QStringLiteral("C'est ce que l'on appelle des :"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("Portraits de famille"));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblQuestion")->text(),
             QStringLiteral(
                     "Observe bien la transmission des caractères au sein de cette famille et complète le texte."));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));

    // The name is passed as the failure message, since the loop would otherwise not tell which
    // control failed. The second loop holds controls that belong to later phases: correction()
    // expects lblRep, cadreRep and imgContinuer on view.
    for (const char *name : {"imgAbandon", "imgValidation", "Image8", "Image9", "imgPhoto3", "Shape1", "Shape2",
                             "Shape11", "Shape13", "Line15", "Line16", "Line17", "Line18", "Line19"})
        QVERIFY2(TestSupport::shown(w, name), name);
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "lblRep", "cadreRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    // Same order as names, and the order of the items inside a list counts too. The right answer
    // comes first in cb1 but second in cb2 and cb3.
    const QList<QStringList> items = {{ears, mothersEars}, {fathersNose, nose}, {individualTraits, traits}};
    const char *names[] = {"cb1", "cb2", "cb3"};
    for (int i = 0; i < 3; ++i) {
        QComboBox *box = list(w, names[i]);
        QVERIFY(box->isEditable());
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(TestSupport::itemsOf(box), items[i]);
    }

    // The focus starts in cb1 and Tab goes cb1, cb2, cb3.
    QTRY_COMPARE(focused(), static_cast<QWidget *>(list(w, "cb1")));
    // The key goes to the widget that really has the focus, which may be the text field inside the
    // list. The waiting comparison before each Tab matters: focus can arrive late, and
    // focusWidget() may still be null until then.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(focused(), static_cast<QWidget *>(list(w, "cb2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(focused(), static_cast<QWidget *>(list(w, "cb3")));

    // Only Continuer and Abandon close it: a close asked by the window manager is refused.
    QVERIFY(!w->close());
    // A false from close() says the close event was refused; this adds that the window was not
    // hidden all the same.
    QVERIFY(w->isVisible());

    // The menu entry is in progress beneath.
    auto *chk = TestSupport::control<QCheckBox>(m_menu, "chkExo1");
    // Checked and disabled together stand for an exercise under way. abandonAndReopen() expects
    // the opposite of both once the pupil gives up.
    QVERIFY(chk->isChecked());
    QVERIFY(!chk->isEnabled());
    QVERIFY(!TestSupport::control(m_menu, "lblExo1")->isEnabled());
}

// From the front to the back: the lists, lblRep, cadreRep, imgBon, imgfaux, lblInfo, the
// message background, the title band; the title lies over the band.
void Exercice1Test::stacking()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 1);
    QVERIFY(w);
    const QObjectList order = w->children(); // back to front
    // A higher index is nearer the front. indexOf() gives -1 for a control that is not a direct
    // child of w, so the comparison has meaning just for direct children.
    auto depth = [&](const char *name) { return order.indexOf(TestSupport::control(w, QString::fromLatin1(name))); };
    const char *frontToBack[] = {"cb1", "lblRep", "cadreRep", "imgBon", "imgfaux", "lblInfo", "Shape2", "Shape13"};
    // Comparing neighbours is enough, as the order carries over from pair to pair: 8 names give 7
    // comparisons. Writing i + 1 < size keeps the last read inside the array.
    for (size_t i = 0; i + 1 < std::size(frontToBack); ++i)
        QVERIFY2(depth(frontToBack[i]) > depth(frontToBack[i + 1]),
                 qPrintable(QStringLiteral("%1 over %2").arg(frontToBack[i], frontToBack[i + 1])));
    // cb2 and cb3 stay out of the chain because their order relative to cb1 is left open; they
    // just have to lie over lblRep.
    QVERIFY(depth("cb2") > depth("lblRep"));
    QVERIFY(depth("cb3") > depth("lblRep"));
    QVERIFY(depth("Label2") > depth("Shape13"));
}

void Exercice1Test::answerCheck_data()
{
    // With Pick a row uses a list entry or leaves the list empty; spellings that are not in the
    // lists need Type. The last column is expected both from the checking function and from the
    // window.
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<bool>("right");

    const QString none; // left empty
    const QString earsCapital = QStringLiteral("Des oreilles de son père");
    const QString traitsUnaccented = QStringLiteral("caracteres hereditaires");
    // The accents typed as combining characters after their letters.
    const QString earsCombining = QStringLiteral("des oreilles de son pe\u0300re");
    // Here è is two code units, e and then U+0300, so "mère" takes 5 units against 4 in nose, and
    // a plain == between the two strings fails. The last row still expects such answers to be
    // accepted.
    const QString noseCombining = QStringLiteral("du nez de sa me\u0300re");
    const QString traitsCombining = QStringLiteral("caracte\u0300res he\u0301re\u0301ditaires");
    // clang-format off
    QTest::newRow("nothing chosen") << Entry::Pick << none << none << none << false;
    QTest::newRow("all picked right") << Entry::Pick << ears << nose << traits << true;
    // This row and the five after it spoil one list at a time, by its wrong entry or by leaving it
    // empty, so each list is shown to count by itself.
    QTest::newRow("cb1 on the mother's ears") << Entry::Pick << mothersEars << nose << traits << false;
    QTest::newRow("cb2 on the father's nose") << Entry::Pick << ears << fathersNose << traits << false;
    QTest::newRow("cb3 on individual traits") << Entry::Pick << ears << nose << individualTraits << false;
    QTest::newRow("cb1 empty") << Entry::Pick << none << nose << traits << false;
    QTest::newRow("cb2 empty") << Entry::Pick << ears << none << traits << false;
    QTest::newRow("cb3 empty") << Entry::Pick << ears << nose << none << false;
    QTest::newRow("all typed right") << Entry::Type << ears << nose << traits << true;
    // One small departure per row: a capital, a space at the end, missing accents. All three must
    // fail, so the check may not fold case, trim or drop accents, even though it accepts the
    // combining form.
    QTest::newRow("typed with a capital") << Entry::Type << earsCapital << nose << traits << false;
    QTest::newRow("typed with a trailing space") << Entry::Type << ears + QLatin1Char(' ') << nose << traits << false;
    QTest::newRow("typed without accent") << Entry::Type << ears << nose << traitsUnaccented << false;
    QTest::newRow("typed with combining accents") << Entry::Type << earsCombining << noseCombining << traitsCombining << true;
    // clang-format on
}

// Each row is tried twice, first on exercice1Right() directly and then through the lists and the
// Validation button. If the first comparison fails, the row ends before a window is opened, which
// points to the rule itself and not to the window.
void Exercice1Test::answerCheck()
{
    QFETCH(Entry, how);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, text3);
    QFETCH(bool, right);

    QCOMPARE(exercice1Right({text1, text2, text3}), right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 1);
    QVERIFY(w);
    TestSupport::fillLists(w, {"cb1", "cb2", "cb3"}, how, {text1, text2, text3});
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    TestSupport::verifyValidated(
            w, m_menu, right,
            QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                           "Correction. Sinon clique sur Continuer pour passer à la suite."));
    if (right) // the message of success, letter for letter
        QCOMPARE(TestSupport::infoText(w),
                 QStringLiteral("Tu as réussi cet exercice, clique sur Continuer pour passer à la suite."));
    // The texts must come back as entered, whether right or wrong: validating neither clears a
    // wrong answer nor replaces it by the right one.
    TestSupport::verifyListsKept(w, {"cb1", "cb2", "cb3"}, {text1, text2, text3});
}

// One wrong list, cb2, is enough to fail. Validation has to be clicked before Correction, because
// imgCorrection is hidden while the pupil is answering.
void Exercice1Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 1);
    TestSupport::pick(list(w, "cb1"), ears);
    TestSupport::pick(list(w, "cb2"), fathersNose);
    TestSupport::pick(list(w, "cb3"), traits);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    auto *lblRep = TestSupport::control<QLabel>(w, "lblRep");
    QVERIFY(lblRep->isVisible());
    QVERIFY(TestSupport::shown(w, "cadreRep"));
    QCOMPARE(lblRep->text(),
             QStringLiteral("Le fils a hérité des oreilles de son père et du nez de sa mère. Ce sont des caractères "
                            "héréditaires, transmis de génération en génération."));
    QCOMPARE(lblRep->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    // The red text lies inside its outline.
    const QRect text =
            lblRep->fontMetrics().boundingRect(QRect(QPoint(), lblRep->size()), Qt::TextWordWrap, lblRep->text());
    // The rectangle measured above starts at the label's own corner, whereas cadreRep's geometry
    // is in the window's coordinates; adding lblRep's position brings both into the same system.
    // Measuring the wrapped text tests the words themselves, not the label's box.
    QVERIFY(TestSupport::control(w, "cadreRep")->geometry().contains(text.translated(lblRep->pos())));
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    // The wrong entry stays in its list, now locked, while the right sentence stands in lblRep.
    // Looking at the correction does not change the result either, which remains Failed.
    QCOMPARE(list(w, "cb2")->currentText(), fathersNose);
    QVERIFY(!list(w, "cb2")->isEnabled());
    QCOMPARE(session().result(1), ExerciseResult::Failed);
}

void Exercice1Test::continuerAfterRight()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 1);
    TestSupport::pick(list(w, "cb1"), ears);
    TestSupport::pick(list(w, "cb2"), nose);
    TestSupport::pick(list(w, "cb3"), traits);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::continueToMenu(w, m_menu, true);
    // After a success the menu entry stays disabled, unlike after Abandon, where it can be chosen
    // again.
    QVERIFY(!TestSupport::control(m_menu, "lblExo1")->isEnabled());
}

// Nothing is filled in: three empty lists already count as wrong, which is what brings up the
// Correction button.
void Exercice1Test::continuerAfterCorrection()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 1);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));
    TestSupport::continueToMenu(w, m_menu, false);
}

void Exercice1Test::abandonAndReopen()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 1);
    TestSupport::pick(list(w, "cb1"), ears);
    // This text is no entry of cb2, so the reopened window is also tested against leftovers of
    // free typing.
    TestSupport::type(list(w, "cb2"), QStringLiteral("du nez"));
    TestSupport::click(TestSupport::control(w, "imgAbandon"));
    TestSupport::settle();

    // QPointer turns null when the window is destroyed, so this proves deletion and not mere
    // hiding. It has to follow settle().
    QVERIFY(w.isNull());
    auto *chk = TestSupport::control<QCheckBox>(m_menu, "chkExo1");
    QVERIFY(!chk->isChecked());
    QVERIFY(chk->isEnabled());
    QVERIFY(TestSupport::control(m_menu, "lblExo1")->isEnabled());
    // The number in brackets counts from zero, so exercise 1 has lights 0. Both must be off, since
    // giving up is neither a success nor a failure.
    QVERIFY(!TestSupport::shown(m_menu, "imgFeuvert(0)"));
    QVERIFY(!TestSupport::shown(m_menu, "imgFeurouge(0)"));
    QCOMPARE(session().result(1), ExerciseResult::NotAttempted);

    // Opened again, the window is built afresh from its design.
    QPointer<ExerciseWindow> again = TestSupport::openExercise(m_menu, 1);
    QVERIFY(again);
    QCOMPARE(again->phase(), ExercisePhase::Answering);
    for (const char *name : {"cb1", "cb2", "cb3"}) {
        QCOMPARE(list(again, name)->currentText(), QString());
        QVERIFY(list(again, name)->isEnabled());
        // An editable list can add typed text to its items; a count of 2 shows that "du nez" left
        // no third entry in cb2.
        QCOMPARE(list(again, name)->count(), 2);
    }
    QCOMPARE(TestSupport::infoText(again), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    QVERIFY(TestSupport::shown(again, "imgValidation"));
    QVERIFY(TestSupport::shown(again, "imgAbandon"));
    QVERIFY(!TestSupport::shown(again, "lblRep"));
}

HELIXOR_TEST_MAIN(Exercice1Test)
#include "tst_exercice1.moc"
