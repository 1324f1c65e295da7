// Exercise 16 from the menu, as a pupil works it: the two sex-cell karyotypes, the six
// lists under them, and the correction that marks the answers given wrong.
#include "testsupport.h"

#include "exercises/exercice16.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace {

const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");
// In the order of their numbers, Combo1 to Combo6.
const QStringList lists = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6"};
const QColor darkRed(0xd6, 0x10, 0x10), brightRed(0xff, 0x00, 0x00);

QStringList rightAnswers()
{
    return {QStringLiteral("caryotype de spermatozoïde ou d'ovule"),
            QStringLiteral("23 chromosomes"),
            QStringLiteral("ne déterminera pas le sexe"),
            QStringLiteral("caryotype de spermatozoïde"),
            QStringLiteral("23 chromosomes"),
            QStringLiteral("déterminera le sexe masculin")};
}

QStringList with(int i, const QString &text)
{
    QStringList t = rightAnswers();
    t[i] = text;
    return t;
}

} // namespace

using Marks = QList<bool>;

class Exercice16Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void karyotypes();
    void answerCheck_data();
    void answerCheck();
    void correction_data();
    void correction();
    void typedTextKeptWhileFocused();
    void continuerAfterRight();
};

void Exercice16Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 16);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice16"));
    QCOMPARE(TestSupport::control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 16"));
    QCOMPARE(TestSupport::control<QLabel>(w, "lblTitre")->text(), QStringLiteral("Cellules sexuelles et chromosomes"));
    auto *question = TestSupport::control<QLabel>(w, "Label1");
    QCOMPARE(question->text(),
             QStringLiteral("Voici les caryotypes d'un ovule et d'un spermatozoïde. Complète les informations les "
                            "concernant en sélectionnant les bonnes propositions parmi celles qui te sont proposées."));
    QCOMPARE(question->palette().color(QPalette::WindowText), QColor(0x89, 0x41, 0x25));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation"));
    for (const char *name : {"Shape1", "Shape10", "Shape11", "Shape13", "Line4", "Frame1"})
        QVERIFY2(TestSupport::shown(w, name), name);
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux", "Frame2"})
        QVERIFY2(!TestSupport::shown(w, name), name);

    QWidget *frame1 = TestSupport::control(w, "Frame1");
    QCOMPARE(frame1->geometry(), QRect(344, 128, 508, 433)); // 3 px wider than designed, for the wider lists
    QCOMPARE(TestSupport::control<QLabel>(frame1, "Label1Exo9")->text(), QStringLiteral("A"));
    QCOMPARE(TestSupport::control<QLabel>(frame1, "Label2Exo9")->text(), QStringLiteral("B"));

    QStringList counts;
    for (int k = 1; k <= 46; ++k)
        counts << QString::number(k) + QStringLiteral(" chromosomes");
    const QStringList cells = {"caryotype de spermatozoïde ou d'ovule", "caryotype de spermatozoïde",
                               "caryotype d'ovule"};
    const QStringList effects = {"déterminera le sexe masculin", "déterminera le sexe féminin",
                                 "ne déterminera pas le sexe"};
    const QList<QStringList> items = {cells, counts, effects, cells, counts, effects};
    for (int i = 0; i < 6; ++i) {
        auto *list = TestSupport::control<QComboBox>(frame1, lists[i]);
        QVERIFY(list->isEditable());
        QCOMPARE(list->currentText(), QString());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(TestSupport::itemsOf(list), items[i]);
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
        QVERIFY(!list->accessibleName().isEmpty());
    }
    auto *numbers = TestSupport::control<QComboBox>(frame1, "Combo2");
    QCOMPARE(numbers->count(), 46);
    QCOMPARE(numbers->itemText(0), QStringLiteral("1 chromosomes"));
    QCOMPARE(numbers->itemText(22), QStringLiteral("23 chromosomes"));
    // Each karyotype's lists lie under it, in the order cell, number, sex.
    for (int i = 0; i < 6; ++i) {
        QWidget *list = TestSupport::control(frame1, lists[i]);
        QWidget *picture = TestSupport::control(frame1, i < 3 ? "Image2" : "Image3");
        QVERIFY(list->y() > picture->geometry().bottom());
        QVERIFY(list->x() <= picture->x());
        QVERIFY(list->geometry().right() >= picture->geometry().right());
        if (i % 3)
            QVERIFY(list->y() > TestSupport::control(frame1, lists[i - 1])->geometry().bottom());
    }
    TestSupport::verifyInputsNamed(w);
}

// Two drawings stretched to their boxes, at one scale: the same 22 chromosomes, then an X
// for A and a Y for B.
void Exercice16Test::karyotypes()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 16);
    QWidget *a = TestSupport::control(w, "Image2");
    QWidget *b = TestSupport::control(w, "Image3");
    QCOMPARE(a->geometry(), QRect(16, 24, 230, 263));
    QCOMPARE(b->geometry(), QRect(256, 24, 230, 263));
    QCOMPARE(a->accessibleName(), QStringLiteral("Caryotype A"));
    QCOMPARE(b->accessibleName(), QStringLiteral("Caryotype B"));
    const QImage ia = a->grab().toImage(), ib = b->grab().toImage();
    QVERIFY(ia != ib);
    // The first row, chromosomes 1 to 5, is drawn alike in both.
    QCOMPARE(ia.copy(0, 0, 230, 60), ib.copy(0, 0, 230, 60));
    auto inkShare = [](const QImage &image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).lightness() < 128;
        return double(dark) / (image.width() * image.height());
    };
    QVERIFY(inkShare(ia) > 0.02);
    QVERIFY(inkShare(ib) > 0.02);
}

void Exercice16Test::answerCheck_data()
{
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    using E = TestSupport::Entry;
    // clang-format off
    QTest::newRow("nothing chosen")       << E::Pick << QStringList(6, QString())                        << false;
    QTest::newRow("all picked right")     << E::Pick << rightAnswers()                                   << true;
    QTest::newRow("ovum for A")           << E::Pick << with(0, "caryotype d'ovule")                     << false;
    QTest::newRow("sperm for A")          << E::Pick << with(0, "caryotype de spermatozoïde")            << false;
    QTest::newRow("either for B")         << E::Pick << with(3, "caryotype de spermatozoïde ou d'ovule") << false;
    QTest::newRow("46 chromosomes for A") << E::Pick << with(1, "46 chromosomes")                        << false;
    QTest::newRow("22 chromosomes for B") << E::Pick << with(4, "22 chromosomes")                        << false;
    QTest::newRow("A decides female")     << E::Pick << with(2, "déterminera le sexe féminin")           << false;
    QTest::newRow("B does not decide")    << E::Pick << with(5, "ne déterminera pas le sexe")            << false;
    QTest::newRow("Combo6 left empty")    << E::Pick << with(5, QString())                               << false;
    QTest::newRow("all typed by hand")    << E::Type << rightAnswers()                                   << true;
    QTest::newRow("number only typed")    << E::Type << with(1, "23")                                    << false;
    QTest::newRow("present tense typed")  << E::Type << with(5, "détermine le sexe masculin")            << false;
    QTest::newRow("accent left out")      << E::Type << with(3, "caryotype de spermatozoide")            << false;
    QTest::newRow("trailing space typed") << E::Type << with(4, "23 chromosomes ")                       << false;
    // clang-format on
}

void Exercice16Test::answerCheck()
{
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    QCOMPARE(exercice16Right(texts), right);
    const std::array<bool, 6> marks = exercice16Marks(texts);
    QCOMPARE(std::all_of(marks.begin(), marks.end(), [](bool mark) { return mark; }), right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 16);
    QVERIFY(w);
    TestSupport::fillLists(w, lists, how, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    TestSupport::verifyValidated(w, m_menu, right, errorMessage);
    TestSupport::verifyListsKept(w, lists, texts);
    QVERIFY(!TestSupport::shown(w, "Frame2"));
}

void Exercice16Test::correction_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Marks>("bright");

    // clang-format off
    QTest::newRow("nothing chosen")      << QStringList(6, QString())    << Marks(6, true);
    QTest::newRow("only the ovum wrong") << with(0, "caryotype d'ovule") << Marks{true, false, false, false, false, false};
    QTest::newRow("only Combo5 wrong")   << with(4, "24 chromosomes")    << Marks{false, false, false, false, true, false};
    // clang-format on
    QStringList two = with(2, "déterminera le sexe féminin");
    two[5] = QStringLiteral("déterminera le sexe féminin");
    QTest::newRow("both sexes wrong") << two << Marks {false, false, true, false, false, true};
}

void Exercice16Test::correction()
{
    QFETCH(QStringList, texts);
    QFETCH(Marks, bright);

    const std::array<bool, 6> marks = exercice16Marks(texts);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(marks[i], !bright[i]);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 16);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, texts);
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::click(TestSupport::control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QVERIFY(TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QWidget *frame2 = TestSupport::control(w, "Frame2");
    QVERIFY(frame2->isVisible());
    QCOMPARE(frame2->geometry(), QRect(344, 576, 505, 145));
    QVERIFY(!frame2->geometry().intersects(TestSupport::control(w, "Frame1")->geometry()));

    const QStringList answers = {"caryotype de spermatozoïde ou d'ovule",
                                 "23 chromosomes",
                                 "ne détermine pas le sexe",
                                 "caryotype de spermatozoïde",
                                 "23 chromosomes",
                                 "détermine le sexe masculin"};
    for (int i = 0; i < 6; ++i) {
        auto *label = TestSupport::control<QLabel>(frame2, QStringLiteral("lblRep%1").arg(i + 1));
        QCOMPARE(label->text(), answers[i]);
        QCOMPARE(label->palette().color(QPalette::WindowText), bright[i] ? brightRed : darkRed);
        QCOMPARE(label->font().underline(), bright[i]); // the wrong ones also by their line
        // Under the letter of its own karyotype.
        QWidget *letter = TestSupport::control(frame2, i < 3 ? "Label3" : "Label2");
        QVERIFY(label->y() > letter->geometry().bottom());
        QVERIFY(qAbs(label->x() - letter->x()) < 120);
    }
    TestSupport::verifyListsKept(w, lists, texts);
    for (const char *letter : {"Label3", "Label2"})
        QCOMPARE(TestSupport::control<QLabel>(frame2, letter)->palette().color(QPalette::WindowText), darkRed);

    TestSupport::continueToMenu(w, m_menu, false);
}

// A text typed in another case, then Enter, with Validation clicked while the list still
// has the focus: the text stays as typed and is wrong, and only its correction is marked.
void Exercice16Test::typedTextKeptWhileFocused()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 16);
    QStringList texts = rightAnswers();
    texts[5] = QString();
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, texts);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *list = TestSupport::control<QComboBox>(w, "Combo6");
    TestSupport::type(list, QStringLiteral("Déterminera le sexe masculin"));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus == list || focus->parentWidget() == list);
    QTest::keyClick(focus, Qt::Key_Return);
    TestSupport::click(TestSupport::control(w, "imgValidation"));

    texts[5] = QStringLiteral("Déterminera le sexe masculin");
    TestSupport::verifyValidated(w, m_menu, false, errorMessage);
    TestSupport::verifyListsKept(w, lists, texts);
    TestSupport::click(TestSupport::control(w, "imgCorrection"));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(TestSupport::control<QLabel>(w, QStringLiteral("lblRep%1").arg(i + 1))
                         ->palette()
                         .color(QPalette::WindowText),
                 i == 5 ? brightRed : darkRed);
}

void Exercice16Test::continuerAfterRight()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 16);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, rightAnswers());
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    TestSupport::continueToMenu(w, m_menu, true);
}

HELIXOR_TEST_MAIN(Exercice16Test)
#include "tst_exercice16.moc"
