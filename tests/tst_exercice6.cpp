// Exercise 6 from the menu, as a pupil works it: the trisomy 21 karyotype on its white
// frame, the six lists, the question mark that does nothing, and the correction.
#include "testsupport.h"

#include "exercises/exercice6.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>

namespace {

// The six names are held twice: as C strings for list(), which takes a const char *, and as a
// QStringList for the helpers that fill and check all the lists at once. Texts are matched to
// lists by position, so both must keep the order cb1 to cb6.
const char *const listNames[] = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6"};
const QStringList lists = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6"};
const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");

QComboBox *list(QWidget *w, const char *name)
{
    return TestSupport::control<QComboBox>(w, QString::fromLatin1(name));
}

// One text for each list, in the order cb1 to cb6. Read into the sentence: "Ce caryotype est celui
// d'un individu de sexe féminin", "trisomie 21", "il y a 3 chromosomes 21 au lieu de 2". So 21
// stands at both index 2 and index 4, and the two counts at 3 and 5.
QStringList rightAnswers()
{
    return {QStringLiteral("caryotype"), QStringLiteral("féminin"), QStringLiteral("21"),
            QStringLiteral("3"),         QStringLiteral("21"),      QStringLiteral("2")};
}

// What the pupil sees of the window's state.
QStringList shownState(ExerciseWindow *w)
{
    // The snapshot is a flat list of strings, so two states can be compared with one QCOMPARE. The
    // phase is cast to int to fit in it.
    QStringList state {TestSupport::infoText(w), QString::number(int(w->phase()))};
    for (const char *name :
         {"imgValidation", "imgCorrection", "imgContinuer", "imgAbandon", "imgBon", "imgfaux", "lblRep", "cadreRep"})
        state << QStringLiteral("%1=%2").arg(name).arg(TestSupport::shown(w, name));
    // The text and the enabled flag are joined: "caryotype1" while the list can still be changed,
    // "caryotype0" once it is locked. A change in either makes the snapshots differ.
    for (const char *name : listNames)
        state << list(w, name)->currentText() + QString::number(list(w, name)->isEnabled());
    return state;
}

} // namespace

class Exercice6Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    // Qt Test pairs this with answerCheck by the _data suffix and runs answerCheck once for each
    // row; renaming one without the other breaks the pairing.
    void answerCheck_data();
    void answerCheck();
    void correction();
    void questionMarkDoesNothing();
};

void Exercice6Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 6);
    // QVERIFY returns from the test when it fails, so the lines below never use a null window.
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice6"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 6"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label1")->text(), QStringLiteral("Anomalie chromosomique"));
    auto *question = TestSupport::control<QLabel>(w, "Label2");
    QCOMPARE(question->text(), QStringLiteral("Complète le texte."));
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(0x89, 0x41, 0x25));
    QCOMPARE(question->font().pixelSize(), 12);
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    QCOMPARE(TestSupport::control(w, "imgAbandon")->geometry(), QRect(968, 8, 26, 27));
    QCOMPARE(TestSupport::control(w, "Image2")->geometry(), QRect(936, 8, 26, 27));
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "lblRep", "cadreRep"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    // The figure and the text sit on the white frame, in front of the white panel.
    QWidget *frame1 = TestSupport::control(w, "frame1");
    QCOMPARE(frame1->geometry(), QRect(448, 152, 289, 537));
    QCOMPARE(frame1->palette().color(QPalette::Window), QColor(Qt::white));
    QWidget *karyotype = TestSupport::control(w, "Image3");
    // A child's geometry is measured from its parent, so (16, 16) means 16 pixels inside the white
    // frame only once the parent is known to be frame1.
    QCOMPARE(karyotype->parentWidget(), frame1);
    QCOMPARE(karyotype->geometry(), QRect(16, 16, 261, 247));
    // The widget is rendered and its dark pixels are counted, which tells a drawn figure from a
    // blank one without comparing it to a stored image.
    const QImage drawn = karyotype->grab().toImage();
    int ink = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ink += drawn.pixelColor(x, y).lightness() < 128;
    // At 261 by 247 pixels the figure has 64467 pixels, so more than 1611 of them must be dark.
    QVERIFY(ink > drawn.width() * drawn.height() / 40);

    // The fixed pieces of the sentence in reading order; the lists fill the gaps between them. The
    // texts are compared exactly, including the space that ends "au lieu de ".
    const QStringList sentence = {"Ce",
                                  "est celui d'un",
                                  "individu de sexe",
                                  ".",
                                  "L'anomalie chromosomique",
                                  "observable est une trisomie",
                                  ",",
                                  "il y a",
                                  "chromosomes",
                                  "au lieu de ",
                                  "."};
    // Matched to the sentence by index. The numbers in these names do not follow reading order, so
    // a piece added or moved above needs the same change here; the loop runs over the length of
    // the sentence.
    const char *labels[] = {"Label2Exo8",  "Label9Exo7", "Label3Exo8", "Label5Exo8", "Label4Exo8", "Label10Exo8",
                            "Label11Exo8", "Label6Exo8", "Label7Exo8", "Label8Exo8", "Label12Exo8"};
    for (int i = 0; i < sentence.size(); ++i) {
        auto *label = TestSupport::control<QLabel>(frame1, labels[i]);
        QCOMPARE(label->text(), sentence[i]);
        // The text is laid out with word wrap in the label's own area. A height under two line
        // spacings means that it stayed on one line.
        QVERIFY2(label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text()).height()
                         < 2 * label->fontMetrics().lineSpacing(),
                 labels[i]);
    }

    QStringList numbers;
    for (int n = 1; n <= 23; ++n)
        numbers << QString::number(n);
    // One entry for each list, cb1 to cb6. The four number lists all offer 1 to 23, and the order
    // of the items is compared too.
    const QList<QStringList> items = {{"stéréotype", "prototype", "caryotype"},
                                      {"féminin", "masculin", "inconnu"},
                                      numbers,
                                      numbers,
                                      numbers,
                                      numbers};
    for (int i = 0; i < 6; ++i) {
        QComboBox *box = list(w, listNames[i]);
        QCOMPARE(box->parentWidget(), frame1);
        QVERIFY(box->isEditable());
        // Qt makes the first item added to an empty combo box current, so an empty text has to be
        // set up on purpose. Otherwise "stéréotype" would look like an answer already given.
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(TestSupport::itemsOf(box), items[i]);
    }
}

void Exercice6Test::answerCheck_data()
{
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    const QStringList good = rightAnswers();
    // Returns the right answers with one entry replaced, so a row fails for a single reason:
    // with(2, "23") gives caryotype, féminin, 23, 3, 21, 2.
    auto with = [&](int i, const QString &text) {
        QStringList t = good;
        t[i] = text;
        return t;
    };
    // Reads "il y a 2 chromosomes 21 au lieu de 3". Both numbers belong to the right answers, so
    // this row shows that each must be in its own list.
    QStringList swappedCounts = good;
    swappedCounts[3] = QStringLiteral("2");
    swappedCounts[5] = QStringLiteral("3");

    QTest::newRow("nothing chosen") << TestSupport::Entry::Pick << QStringList(6, QString()) << false;
    QTest::newRow("all picked right") << TestSupport::Entry::Pick << good << true;
    QTest::newRow("masculin") << TestSupport::Entry::Pick << with(1, "masculin") << false;
    QTest::newRow("inconnu") << TestSupport::Entry::Pick << with(1, "inconnu") << false;
    QTest::newRow("prototype") << TestSupport::Entry::Pick << with(0, "prototype") << false;
    QTest::newRow("numbers of chromosomes swapped") << TestSupport::Entry::Pick << swappedCounts << false;
    QTest::newRow("trisomy 23") << TestSupport::Entry::Pick << with(2, "23") << false;
    QTest::newRow("cb6 left empty") << TestSupport::Entry::Pick << with(5, QString()) << false;
    QTest::newRow("all typed by hand") << TestSupport::Entry::Type << good << true;
    // The typed rows can hold texts that no list offers. Those with a space, a capital or a
    // missing accent are wrong, so the check must not trim, ignore case or strip accents.
    QTest::newRow("21 typed with a space before") << TestSupport::Entry::Type << with(2, " 21") << false;
    QTest::newRow("21 typed with a space after") << TestSupport::Entry::Type << with(4, "21 ") << false;
    QTest::newRow("capital typed") << TestSupport::Entry::Type << with(0, "Caryotype") << false;
    QTest::newRow("accent left out") << TestSupport::Entry::Type << with(1, "feminin") << false;
    // "e" followed by U+0301 is canonically the same as "é", and counts as right. A plain QString
    // comparison looks at code units and would reject it.
    QTest::newRow("accent typed as a combining mark") << TestSupport::Entry::Type << with(1, "fe\u0301minin") << true;
    QTest::newRow("number in letters") << TestSupport::Entry::Type << with(3, "trois") << false;
}

void Exercice6Test::answerCheck()
{
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    // The rule is tried on its own before the window is opened, so a failure here points to the
    // comparison and not to the lists or the button.
    QCOMPARE(exercice6Right(texts), right);

    // QPointer becomes null if the window is destroyed during the clicks, where a plain pointer
    // would dangle.
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 6);
    QVERIFY(w);
    TestSupport::fillLists(w, lists, how, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    TestSupport::verifyListsKept(w, lists, texts);
}

void Exercice6Test::correction()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 6);
    QStringList texts = rightAnswers();
    // One wrong answer is enough to be offered the correction. "masculin" is also the text looked
    // for in cb2 further down.
    texts[1] = QStringLiteral("masculin");
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    // This click has to follow a failed validation: imgCorrection is hidden when the exercise
    // opens.
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    auto *lblRep = TestSupport::control<QLabel>(w, "lblRep");
    QVERIFY(lblRep->isVisible());
    QVERIFY(TestSupport::shown(w, "cadreRep"));
    // The same sentence as on the white frame with rightAnswers() in its gaps, so the two must be
    // changed together. The leading space is part of the comparison.
    QCOMPARE(lblRep->text(),
             QStringLiteral(" Ce caryotype est celui d'un individu de sexe féminin. L'anomalie chromosomique "
                            "observable est une trisomie 21, il y a 3 chromosomes 21 au lieu de 2."));
    QCOMPARE(lblRep->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    // The rectangle returned can be taller than the one passed in, which is how text too long for
    // the label shows up in the next check.
    const QRect text =
            lblRep->fontMetrics().boundingRect(QRect(QPoint(), lblRep->size()), Qt::TextWordWrap, lblRep->text());
    QVERIFY(text.height() <= lblRep->height());
    QVERIFY(TestSupport::control(w, "cadreRep")->geometry().contains(text.translated(lblRep->pos())));
    // Beside the figure, not under the white frame.
    QVERIFY(!TestSupport::control(w, "frame1")->geometry().intersects(TestSupport::control(w, "cadreRep")->geometry()));
    QVERIFY(!TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    // The correction leaves the pupil's own answer in the list, locked, and does not replace it
    // with "féminin".
    QCOMPARE(list(w, "cb2")->currentText(), QStringLiteral("masculin"));
    QVERIFY(!list(w, "cb2")->isEnabled());

    TestSupport::continueToMenu(w, m_menu, false);
}

// Clicking the question mark changes nothing, while answering, after a wrong answer
// and during the correction.
void Exercice6Test::questionMarkDoesNothing()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 6);
    QWidget *help = TestSupport::control(w, "Image2");
    // Only two texts are given and "inconnu" is wrong, so the validation at the end of step 0
    // fails and leads to the correction.
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick,
                           {QStringLiteral("caryotype"), QStringLiteral("inconnu")});
    // Step 0 is while answering, step 1 after the wrong validation and step 2 during the
    // correction. The click that ends steps 0 and 1 moves the window on, so the snapshot is taken
    // again each time.
    for (int step = 0; step < 3; ++step) {
        const QStringList before = shownState(w);
        TestSupport::click(help);
        QTest::mouseClick(help, Qt::RightButton);
        TestSupport::settle();
        QVERIFY(w);
        QCOMPARE(shownState(w), before);
        // The result stays NotAttempted until Validation is clicked, then Failed; showing the
        // correction does not alter it.
        QCOMPARE(session().result(6), step == 0 ? ExerciseResult::NotAttempted : ExerciseResult::Failed);
        if (step < 2)
            TestSupport::click(TestSupport::control(w, step == 0 ? "imgValidation" : "imgCorrection"));
    }
    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
}

// The Q_OBJECT class is defined in a source file, so the code moc generates for it has to be
// included after it, as on the next line.
HELIXOR_TEST_MAIN(Exercice6Test)
#include "tst_exercice6.moc"
