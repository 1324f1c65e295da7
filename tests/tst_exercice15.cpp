// Exercise 15 from the menu, as a pupil works it: the two chromosomes 9, the lists whose
// picks colour the allele bands, the check in either order, and the drawn correction.
#include "testsupport.h"

#include "controls/shape.h"
#include "exercises/exercice15.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>

namespace {

const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
// The position is the link between things kept in parallel: index 0 is the list for chromosome 1
// and goes with texts[0] and tips[0], index 1 is the one for chromosome 2. Reordering the names
// would swap the expected answers and tips.
const QStringList lists = {"Combo1", "Combo2"};

// The letters of the bands shown on chromosome n (1 or 2), such as "A"; "" for none.
QString bandsShown(QWidget *w, int n)
{
    // Looks up ShapeA1, ShapeB1 and ShapeO1 for n = 1 and appends the letters of the visible ones
    // in that fixed order. Two bands left on together would give "AB", so comparing with "B" also
    // proves that the other two are hidden.
    QString shown;
    for (const char *allele : {"A", "B", "O"})
        if (TestSupport::shown(w, QStringLiteral("Shape%1%2").arg(QLatin1String(allele)).arg(n)))
            shown += QLatin1String(allele);
    return shown;
}

} // namespace

// Qt Test calls the private slots one by one and pairs a slot with the one of the same name ending
// in _data, whose rows it runs through. Each test opens exercise 15 anew from m_menu, so no test
// relies on what another picked or typed.
class Exercice15Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void answerCheck_data();
    void answerCheck();
    void picksColourTheBands_data();
    void picksColourTheBands();
    void typingNeverColours();
    void toolTipsUnderThePointer();
    void typedLetterThenEnterWhileFocused();
    void correction();
};

void Exercice15Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 15);
    // QVERIFY leaves the function when it fails, so a window that did not open is reported here
    // and not by a crash on w below.
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice15"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 15"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("Les chromosomes : supports des gènes"));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblQuestion")->text(),
             QStringLiteral("Voici les deux chromosomes n° 9 d'une personne de groupe sanguin [AB]. Retrouve les "
                            "allèles portés par chaque chromosome."));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation"));
    // The name is handed on as the failure message, since the line number alone would not tell
    // which turn of the loop failed.
    for (const char *name : {"Shape1", "Shape10", "Shape11", "Shape13", "Line4"})
        QVERIFY2(TestSupport::shown(w, name), name);
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "frameRep", "cadreRep", "lblRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    // The same grey is expected behind the text of both lists further down, so a change of this
    // shade touches the chromosomes and the lists together.
    const QColor grey(0xe0, 0xe0, 0xe0);
    for (const char *name : {"Shape1Exo5", "Shape3Exo5", "Shape5Exo5", "Shape4Exo5"})
        QCOMPARE(TestSupport::control<Shape>(w, name)->fillColor(), grey);
    QCOMPARE(bandsShown(w, 1), QString());
    QCOMPARE(bandsShown(w, 2), QString());
    // The colours are read while the bands are hidden: a pick has to make a band visible, not
    // paint it. The A and B colours come back in the drawn correction.
    QCOMPARE(TestSupport::control<Shape>(w, "ShapeA1")->fillColor(), QColor(0xc0, 0xff, 0xff));
    QCOMPARE(TestSupport::control<Shape>(w, "ShapeB2")->fillColor(), QColor(0xff, 0xc0, 0xff));
    QCOMPARE(TestSupport::control<Shape>(w, "ShapeO1")->fillColor(), QColor(0xff, 0x80, 0x80));
    // Each band lies in front of the long arm it crosses.
    QWidget *arm = TestSupport::control(w, "Shape3Exo5");
    // Sibling widgets are painted in the order of their parent's child list, later ones on top.
    // The band must therefore have the higher index, or the arm would cover it when a pick shows
    // it.
    QWidget *band = TestSupport::control(w, "ShapeA1");
    QVERIFY(w->children().indexOf(band) > w->children().indexOf(arm));
    QVERIFY(arm->geometry().contains(band->geometry()));

    const QStringList tips = {"allèle 1", "allèle 2"};
    for (int i = 0; i < 2; ++i) {
        auto *list = TestSupport::control<QComboBox>(w, lists[i]);
        QVERIFY(list->isEditable());
        QCOMPARE(list->currentText(), QString());
        // An index of -1 means that no item is current. Empty text alone would not prove it, as an
        // editable list can show text that belongs to no item.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), 3);
        // The order matters beyond the looks: picksColourTheBands() presses Down and counts on B
        // following A, and on O being last.
        QCOMPARE(QStringList({list->itemText(0), list->itemText(1), list->itemText(2)}), QStringList({"A", "B", "O"}));
        QCOMPARE(list->toolTip(), tips[i]);
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0xff, 0x00, 0x00));
        QCOMPARE(list->palette().color(QPalette::Base), grey);
        QCOMPARE(list->font().pixelSize(), 19);
        QVERIFY(!list->accessibleName().isEmpty());
    }
    // Left of chromosome 1 and right of chromosome 2.
    QVERIFY(TestSupport::control(w, "Combo1")->geometry().right() < arm->x());
    // QRect::right() is x + width - 1, the last column inside the rectangle, so a strict
    // comparison means that the two do not share a column.
    QVERIFY(TestSupport::control(w, "Combo2")->x() > TestSupport::control(w, "Shape4Exo5")->geometry().right());
    TestSupport::verifyInputsNamed(w);
}

// The pointer resting on a list, over its text or its arrow, shows the list's tip.
void Exercice15Test::toolTipsUnderThePointer()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 15);
    const QStringList tips = {"allèle 1", "allèle 2"};
    for (int i = 0; i < 2; ++i) {
        auto *list = TestSupport::control<QComboBox>(w, lists[i]);
        // An editable combo box has a line edit lying over its text part, and the two receive
        // their own events. Both are tried, because a tip that works over the arrow might be
        // missing over the text.
        for (QWidget *under : {static_cast<QWidget *>(list->lineEdit()), static_cast<QWidget *>(list)}) {
            QToolTip::hideText();
            // Three pixels in from the right edge, at half height. On the list itself this falls
            // on the arrow, on the line edit at the end of the text.
            const QPoint at(under->width() - 3, under->height() / 2);
            // A help event carries the point twice, in the widget's own coordinates and on the
            // screen, and both must mean the same spot.
            QHelpEvent rest(QEvent::ToolTip, at, under->mapToGlobal(at));
            // sendEvent() delivers at once, unlike postEvent(), so the tip can be read on the next
            // line and the event may live on the stack.
            QApplication::sendEvent(under, &rest);
            QCOMPARE(QToolTip::text(), tips[i]);
        }
    }
    // Keeps the last tip from staying up into the next test.
    QToolTip::hideText();
}

void Exercice15Test::answerCheck_data()
{
    // The column names and types must match the QFETCH lines of answerCheck(), which looks the
    // values up by name while the test runs.
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    using E = TestSupport::Entry;
    // clang-format off
    QTest::newRow("A and B")            << E::Pick << QStringList{"A", "B"}  << true;
    // The two chromosomes are interchangeable: what counts is one A and one B, whichever list
    // holds them.
    QTest::newRow("B and A")            << E::Pick << QStringList{"B", "A"}  << true;
    // A letter that is right in itself does not count twice. A check that only asked whether each
    // text is A or B would wrongly accept this row and the next.
    QTest::newRow("A and A")            << E::Pick << QStringList{"A", "A"}  << false;
    QTest::newRow("B and B")            << E::Pick << QStringList{"B", "B"}  << false;
    QTest::newRow("A and O")            << E::Pick << QStringList{"A", "O"}  << false;
    QTest::newRow("O and B")            << E::Pick << QStringList{"O", "B"}  << false;
    QTest::newRow("O and O")            << E::Pick << QStringList{"O", "O"}  << false;
    QTest::newRow("both untouched")     << E::Pick << QStringList{"", ""}    << false;
    // One right list is not enough; the empty one makes the whole answer wrong.
    QTest::newRow("only A")             << E::Pick << QStringList{"A", ""}   << false;
    QTest::newRow("typed A and B")      << E::Type << QStringList{"A", "B"}  << true;
    QTest::newRow("typed B and A")      << E::Type << QStringList{"B", "A"}  << true;
    // The comparison is exact. This row and the two after it fail on case, on a trailing space and
    // on an extra letter, so the text must be neither folded nor trimmed before the check.
    QTest::newRow("typed lower case")   << E::Type << QStringList{"a", "b"}  << false;
    QTest::newRow("typed with a space") << E::Type << QStringList{"A ", "B"} << false;
    QTest::newRow("typed AB")           << E::Type << QStringList{"AB", "B"} << false;
    // clang-format on
}

void Exercice15Test::answerCheck()
{
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    // The rule is tried on the bare texts first. If it is wrong, the row stops here, and a failure
    // further down then points to the window and not to the rule.
    QCOMPARE(exercice15Right(texts[0], texts[1]), right);

    // A QPointer becomes null when its window is destroyed, where a plain pointer would dangle.
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 15);
    QVERIFY(w);
    TestSupport::fillLists(w, lists, how, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    TestSupport::verifyListsKept(w, lists, texts);
    // Validation alone must not give the answer away: the drawing stays hidden, even after a wrong
    // answer, until Correction is clicked.
    QVERIFY(!TestSupport::shown(w, "frameRep"));
}

// The picks of a row are made in order, first those on Combo1 and then those on Combo2. The
// expected band is the one of the last pick on each list, or none where nothing was picked.
void Exercice15Test::picksColourTheBands_data()
{
    QTest::addColumn<QStringList>("picks1");
    QTest::addColumn<QStringList>("picks2");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");

    // clang-format off
    QTest::newRow("A on 1")           << QStringList{"A"}      << QStringList{}              << "A" << "";
    QTest::newRow("B on 2")           << QStringList{}         << QStringList{"B"}           << ""  << "B";
    // The second pick must hide the first band as well as show its own: if O stayed on,
    // bandsShown() would return "AO" and not "A".
    QTest::newRow("O then A on 1")    << QStringList{"O", "A"} << QStringList{}              << "A" << "";
    QTest::newRow("A, B then O on 2") << QStringList{}         << QStringList{"A", "B", "O"} << ""  << "O";
    // Picking a letter on one chromosome must not take it away from the other, though such an
    // answer is wrong.
    QTest::newRow("the same on both") << QStringList{"B"}      << QStringList{"B"}           << "B" << "B";
    // clang-format on
}

void Exercice15Test::picksColourTheBands()
{
    QFETCH(QStringList, picks1);
    QFETCH(QStringList, picks2);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);

    ExerciseWindow *w = TestSupport::openExercise(m_menu, 15);
    for (const QString &item : picks1)
        TestSupport::pick(TestSupport::control<QComboBox>(w, "Combo1"), item);
    for (const QString &item : picks2)
        TestSupport::pick(TestSupport::control<QComboBox>(w, "Combo2"), item);
    QCOMPARE(bandsShown(w, 1), shown1);
    QCOMPARE(bandsShown(w, 2), shown2);

    // With the arrow keys too: down from the item picked, to the next one.
    if (!picks1.isEmpty() && picks1.last() != QLatin1String("O")) {
        // Key presses need an active window with a focused widget. Rows without a pick on Combo1
        // skip this part, and so would one ending on O, the last item, which has nothing below it.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *list = TestSupport::control<QComboBox>(w, "Combo1");
        list->setFocus(Qt::OtherFocusReason);
        // Sent to whichever widget holds the focus, because an editable combo box and its line
        // edit share it between them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Comparing with the list's own text ties band and list together: after the row "A on 1",
        // Down makes B current, and the B band must have replaced the A band.
        QCOMPARE(bandsShown(w, 1), list->currentText());
    }
}

// Typing, Enter and leaving a list colour nothing, though the typed text counts.
void Exercice15Test::typingNeverColours()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 15);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The typed letters are the very texts of the items, so Enter finds a match. If that counted
    // as a pick, a band would appear here.
    for (const char *typed : {"O", "B", "A"}) {
        auto *list = TestSupport::control<QComboBox>(w, "Combo1");
        // Empties the field between rounds, so that the comparison below is with one letter and
        // not with a leftover from the round before.
        list->lineEdit()->clear();
        TestSupport::type(list, QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(list->currentText(), QString::fromLatin1(typed));
        QCOMPARE(bandsShown(w, 1), QString());
    }
    TestSupport::type(TestSupport::control(w, "Combo2"), QStringLiteral("B")); // leaves Combo1
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);                 // leaves Combo2
    QCOMPARE(bandsShown(w, 1), QString());
    QCOMPARE(bandsShown(w, 2), QString());

    // The last round left "A" in Combo1 and Combo2 now holds "B", which is why the answer is
    // expected to be right although no band was ever coloured.
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, true, errorMessage);
    QCOMPARE(bandsShown(w, 1), QString());
    QCOMPARE(bandsShown(w, 2), QString());
}

// A lower-case letter typed, then Enter, with Validation clicked while the list still has
// the focus: the letter as typed is what counts, and no band appears.
void Exercice15Test::typedLetterThenEnterWhileFocused()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 15);
    // A real pick on the other list gives a band that must survive: later checks can then tell
    // "typing colours nothing" from "no band works at all".
    TestSupport::pick(TestSupport::control<QComboBox>(w, "Combo2"), QStringLiteral("B"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *list = TestSupport::control<QComboBox>(w, "Combo1");
    // Differs from the item "A" only in case, the situation in which completion in an editable
    // list could replace the text by the item.
    TestSupport::type(list, QStringLiteral("a"));
    QWidget *focus = QApplication::focusWidget();
    // Which of the two reports the focus depends on how the combo box shares it with its line
    // edit, so either is accepted.
    QVERIFY(focus == list || focus == list->lineEdit());
    QTest::keyClick(focus, Qt::Key_Enter);
    // Enter must leave the focus where it was; otherwise the click on Validation would no longer
    // test a list that is still being edited.
    QCOMPARE(QApplication::focusWidget(), focus);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    QCOMPARE(list->currentText(), QStringLiteral("a"));
    QCOMPARE(bandsShown(w, 1), QString());
    QCOMPARE(bandsShown(w, 2), QStringLiteral("B"));
    TestSupport::verifyValidated(w, m_menu, false, errorMessage);
}

void Exercice15Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 15);
    // O on the first chromosome makes the answer wrong, while B on the second is kept as a right
    // half. Correction is hidden at the start, so a wrong answer has to be validated before it can
    // be clicked.
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, {"O", "B"});
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QVERIFY(TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));

    // The drawing at the right of the figure, the framed text below it.
    QWidget *frameRep = TestSupport::control(w, "frameRep");
    QVERIFY(frameRep->isVisible());
    // The rectangle covers x 624 to 912 and y 136 to 464. The text below it must therefore start
    // at y 465 or lower, which is checked further on.
    QCOMPARE(frameRep->geometry(), QRect(624, 136, 289, 329));
    QVERIFY(frameRep->x() > TestSupport::control(w, "Combo2")->geometry().right());
    // The same two colours as the pupil's A and B bands, so that the drawing can be compared with
    // the figure beside it.
    QCOMPARE(TestSupport::control<Shape>(frameRep, "Shape10Exo5")->fillColor(), QColor(0xc0, 0xff, 0xff));
    QCOMPARE(TestSupport::control<Shape>(frameRep, "Shape9Exo5")->fillColor(), QColor(0xff, 0xc0, 0xff));
    for (const auto &[name, text] : {std::pair {"lblRepExo5Al1", "A"}, std::pair {"lblRepExo5Al2", "B"}}) {
        auto *letter = TestSupport::control<QLabel>(frameRep, name);
        QCOMPARE(letter->text(), QString::fromLatin1(text));
        QCOMPARE(letter->palette().color(QPalette::WindowText), QColor(0xff, 0x00, 0x00));
    }
    auto *lblRep = TestSupport::control<QLabel>(w, "lblRep");
    QVERIFY(lblRep->isVisible());
    QVERIFY(TestSupport::shown(w, "cadreRep"));
    QCOMPARE(lblRep->text(),
             QStringLiteral(" Cette personne étant de groupe sanguin [AB], un de ses chromosomes n°9 porte l'allèle A "
                            "et l'autre chromosome porte l'allèle B."));
    QCOMPARE(lblRep->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    QVERIFY(lblRep->y() > frameRep->geometry().bottom());
    // Measures the text wrapped to the label's width. The result may be taller than the rectangle
    // passed in, which is how the next line notices a sentence that would be cut off at the
    // bottom.
    const QRect text =
            lblRep->fontMetrics().boundingRect(QRect(QPoint(), lblRep->size()), Qt::TextWordWrap, lblRep->text());
    QVERIFY(text.height() <= lblRep->height());

    // Nothing of the pupil's is changed.
    QCOMPARE(TestSupport::control<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("O"));
    // The wrong O band stays on chromosome 1 next to the correction; it is not replaced by A.
    QCOMPARE(bandsShown(w, 1), QStringLiteral("O"));
    QCOMPARE(bandsShown(w, 2), QStringLiteral("B"));

    // The flag follows the outcome: false, because the exercise was answered wrong even though its
    // correction was viewed.
    TestSupport::continueToMenu(w, m_menu, false);
}

HELIXOR_TEST_MAIN(Exercice15Test)
#include "tst_exercice15.moc"
