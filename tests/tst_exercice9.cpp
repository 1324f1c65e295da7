// Exercise 9 from the menu, as a pupil works it: the graph and its four arrows, the two
// greens of its key, the four cells, the eleven lists and the eleven red answers.
#include "testsupport.h"

#include "exercises/exercice9.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using TestSupport::control;
using TestSupport::shown;

namespace {

const QStringList lists = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cb7", "cb8", "cb9", "cb10", "cb11"};
const QString longSingle = QStringLiteral("cellule à 4 chromosomes sous l'aspect de filaments simples");
const QString longDouble = QStringLiteral("cellule à 4 chromosomes sous l'aspect de filaments doubles");
const QString shortSingle = QStringLiteral("cellule à 4 chromosomes sous l'aspect de bâtonnets simples");
const QString shortDouble = QStringLiteral("cellule à 4 chromosomes sous l'aspect de bâtonnets doubles");
const QColor darkGreen(0x42, 0x82, 0x57);
const QColor lightGreen(0xa4, 0xce, 0xa5);

QStringList rightAnswers()
{
    return {"A",          "D",         "B",        "C",          longSingle,
            shortDouble,  shortSingle, longDouble, "interphase", "division cellulaire",
            "duplication"};
}

// The red answer beside each list, in the order of the lists.
const QStringList answerLabels = {"lblRep9", "lblRep7", "lblRep8", "lblRep10", "lblRep3", "lblRep4",
                                  "lblRep5", "lblRep6", "lblRep1", "lblRep2",  "lblRep11"};

QComboBox *list(QWidget *w, const QString &name)
{
    return control<QComboBox>(w, name);
}

// One column of the graph under an arrow: the colour of the area under the curve there,
// and its top and bottom, in the window's pixels.
struct Column
{
    QColor colour;
    int top = -1, bottom = -1;
    int height() const { return bottom - top + 1; }
};

Column columnAt(QWidget *graph, int windowX)
{
    const QImage image = graph->grab().toImage();
    const int x = windowX - graph->x();
    Column c;
    for (int y = 0; y < image.height(); ++y) {
        const QColor here = image.pixelColor(x, y);
        if (here == darkGreen || here == lightGreen) {
            if (c.top < 0) {
                c.top = y + graph->y();
                c.colour = here;
            }
            c.bottom = y + graph->y();
        }
    }
    return c;
}

} // namespace

class Exercice9Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void keyboardTakesTheListsInOrder();
    void sentenceShowsOnlyItsFirstLine();
    void chosenAspectsShowWhole();
    void arrowsPointAtTheirMoments();
    void keyColoursAreTheGraphs();
    void fourDifferentCells();
    void answerCheck_data();
    void answerCheck();
    void correctionShowsAllElevenAnswers();
    void continuerAfterRight();
};

void Exercice9Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 9);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice9"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Génétique 3ème"));
    QCOMPARE(control<QLabel>(w, "Label28")->text(), QStringLiteral("Exercice 9"));
    QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("Les étapes de la division cellulaire"));
    QCOMPARE(control<QLabel>(w, "lblQuestion")->text(),
             QStringLiteral("Le graphique représente la quantité de matériel chromosomique (en unités arbitraires) "
                            "d'une cellule au cours du temps. Complète sa légende ."));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    TestSupport::verifyInputsNamed(w);
    for (const char *name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape13", "Shape81", "Image2",
                             "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10"})
        QVERIFY2(shown(w, name), name);
    for (const char *name : {"imgCorrection", "imgContinuer", "imgBon", "imgfaux"})
        QVERIFY2(!shown(w, name), name);
    for (const QString &name : answerLabels)
        QVERIFY2(!shown(w, name), qPrintable(name));

    const QStringList letters = {"A", "B", "C", "D"};
    const QStringList aspects = {longSingle, longDouble, shortSingle, shortDouble};
    const QStringList phases = {"division cellulaire", "interphase"};
    const QList<QStringList> items = {letters,
                                      letters,
                                      letters,
                                      letters,
                                      aspects,
                                      aspects,
                                      aspects,
                                      aspects,
                                      phases,
                                      phases,
                                      {"réduction", "duplication", "multiplication", "diminution"}};
    for (int i = 0; i < lists.size(); ++i) {
        QComboBox *box = list(w, lists[i]);
        QVERIFY(box->isEditable());
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(TestSupport::itemsOf(box), items[i]);
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(lists[i]));
        // The letters in the larger bold face, the sentences in the plain one.
        QCOMPARE(box->font().bold(), i < 4);
    }
}

// The window opens in list 1, and Tab goes from list to list in their numbers' order, which
// the questions follow; after Validation the keyboard leaves the locked lists for the verdict.
void Exercice9Test::keyboardTakesTheListsInOrder()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 9);
    QTRY_COMPARE(w->focusWidget(), list(w, lists[0]));
    for (int i = 1; i < lists.size(); ++i) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), list(w, lists[i]));
    }
    TestSupport::click(TestSupport::control(w, "imgValidation"));
    QCOMPARE(w->focusWidget(), TestSupport::control(w, "lblInfo"));
    TestSupport::continueToMenu(w, m_menu, false);
}

// The sentence goes on in Label7, one line high: only "préalable des chromosomes" shows.
void Exercice9Test::sentenceShowsOnlyItsFirstLine()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 9);
    auto *label = control<QLabel>(w, "Label7");
    QCOMPARE(label->text(), QStringLiteral("préalable des chromosomes permettant ainsi la "));
    const QFontMetrics fm(label->font());
    QVERIFY(label->height() < 2 * fm.lineSpacing());
    QVERIFY(fm.horizontalAdvance(QStringLiteral("préalable des chromosomes")) <= label->width());
    QVERIFY(fm.horizontalAdvance(QStringLiteral("préalable des chromosomes permettant")) > label->width());
    // It begins just right of the list that completes the sentence's first line.
    QVERIFY(label->x() >= list(w, "cb11")->geometry().right());
}

// A chosen description fills its list without being scrolled out at the left.
void Exercice9Test::chosenAspectsShowWhole()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 9);
    for (const char *name : {"cb5", "cb6", "cb7", "cb8"}) {
        QComboBox *box = list(w, name);
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            QLineEdit *edit = box->lineEdit();
            edit->end(false);
            edit->grab(); // the line scrolls when it is painted
            QVERIFY2(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()
                             >= edit->fontMetrics().horizontalAdvance(box->itemText(i)),
                     name);
        }
    }
    // The lists beside the cells B and D stay clear of them.
    QVERIFY(list(w, "cb6")->geometry().right() < control(w, "Image6")->x());
    QVERIFY(list(w, "cb8")->geometry().right() < control(w, "Image4")->x());
}

// Each arrow points at the moment its list names: the first at level 1 in interphase, the
// second at the level-2 plateau, the third into the division before the fall, the fourth
// into the division after it.
void Exercice9Test::arrowsPointAtTheirMoments()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 9);
    QWidget *graph = control(w, "Image2");
    auto underArrow = [&](const char *arrow) { return columnAt(graph, control(w, arrow)->geometry().center().x()); };
    const Column first = underArrow("Image7"), second = underArrow("Image9");
    const Column third = underArrow("Image10"), fourth = underArrow("Image8");
    QCOMPARE(first.colour, darkGreen);
    QCOMPARE(second.colour, darkGreen);
    QCOMPARE(third.colour, lightGreen);
    QCOMPARE(fourth.colour, lightGreen);
    // All four stand on the time axis; the second and third are twice as high as the others.
    for (const Column &c : {second, third, fourth})
        QVERIFY(qAbs(c.bottom - first.bottom) <= 1);
    QVERIFY(qAbs(second.height() - 2 * first.height()) <= 3);
    QVERIFY(qAbs(third.height() - second.height()) <= 1);
    QVERIFY(qAbs(fourth.height() - first.height()) <= 1);

    // The arrows from above end on the curve; those from below end inside the area, under it.
    for (const auto &[arrow, column] : {std::pair {"Image9", second}, {"Image10", third}}) {
        const int tip = control(w, arrow)->geometry().bottom();
        QVERIFY2(tip < column.top && column.top - tip <= 4, arrow);
    }
    for (const auto &[arrow, column] : {std::pair {"Image7", first}, {"Image8", fourth}}) {
        const int tip = control(w, arrow)->geometry().top();
        QVERIFY2(tip > column.top && tip < column.bottom, arrow);
    }
    // The lists sit at the tails of their arrows.
    for (const auto &[arrow, box] : {std::pair {"Image9", "cb2"}, {"Image10", "cb3"}})
        QVERIFY(list(w, box)->geometry().contains(control(w, arrow)->geometry().center().x(),
                                                  control(w, arrow)->y() - 2));
    for (const auto &[arrow, box] : {std::pair {"Image7", "cb1"}, {"Image8", "cb4"}})
        QVERIFY(list(w, box)->geometry().contains(control(w, arrow)->geometry().center().x(),
                                                  control(w, arrow)->geometry().bottom() + 2));
}

void Exercice9Test::keyColoursAreTheGraphs()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 9);
    const QImage window = w->grab().toImage();
    for (const auto &[swatch, colour] : {std::pair {"Shape3", darkGreen}, {"Shape4", lightGreen}}) {
        const QRect box = control(w, swatch)->geometry();
        QCOMPARE(window.pixelColor(box.center()), colour);
    }
}

// What tells the cells apart shows: they differ from one another and each holds chromosomes
// of both colours.
void Exercice9Test::fourDifferentCells()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 9);
    QList<QImage> cells;
    for (const char *name : {"Image3", "Image6", "Image5", "Image4"}) {
        QWidget *cell = control(w, name);
        QCOMPARE(cell->size(), QSize(133, 99));
        const QImage image = cell->grab().toImage();
        int red = 0, pink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 170 && c.green() < 60 && c.blue() < 80;
                pink += c.red() > 210 && c.green() > 110 && c.green() < 170 && c.blue() > 140;
            }
        QVERIFY2(red > 20 && pink > 10, name);
        cells << image;
    }
    for (int i = 0; i < cells.size(); ++i)
        for (int k = i + 1; k < cells.size(); ++k)
            QVERIFY(cells[i] != cells[k]);
    // Each letter lies over a corner its cell leaves empty.
    for (const auto &[letter, picture] :
         {std::pair {"Label2", "Image3"}, {"Label3", "Image6"}, {"Label4", "Image5"}, {"Label5", "Image4"}}) {
        QWidget *cell = control(w, picture);
        const QRect under = control(w, letter)->geometry().intersected(cell->geometry()).translated(-cell->pos());
        QVERIFY2(!under.isEmpty(), letter);
        const QImage image = cell->grab().toImage();
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                QVERIFY2(image.pixelColor(x, y).alpha() == 0 || image.pixelColor(x, y).lightness() > 240, letter);
    }
    QVERIFY(!w->findChild<QWidget *>("Image3")->accessibleName().isEmpty());
}

void Exercice9Test::answerCheck_data()
{
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    const QStringList good = rightAnswers();
    auto with = [&](int i, const QString &text) {
        QStringList t = good;
        t[i] = text;
        return t;
    };
    auto swapped = [&](int i, int k) {
        QStringList t = good;
        t.swapItemsAt(i, k);
        return t;
    };

    QTest::newRow("nothing chosen") << TestSupport::Entry::Pick << QStringList(11, QString()) << false;
    QTest::newRow("all picked right") << TestSupport::Entry::Pick << good << true;
    QTest::newRow("cb2 and cb3 swapped") << TestSupport::Entry::Pick << swapped(1, 2) << false;
    QTest::newRow("cb9 and cb10 swapped") << TestSupport::Entry::Pick << swapped(8, 9) << false;
    QTest::newRow("cells B and D described swapped") << TestSupport::Entry::Pick << swapped(5, 7) << false;
    QTest::newRow("multiplication") << TestSupport::Entry::Pick << with(10, "multiplication") << false;
    QTest::newRow("cb8 left empty") << TestSupport::Entry::Pick << with(7, QString()) << false;
    QTest::newRow("all typed right") << TestSupport::Entry::Type << good << true;
    QTest::newRow("lower-case letter typed") << TestSupport::Entry::Type << with(0, "a") << false;
    QTest::newRow("capital typed") << TestSupport::Entry::Type << with(8, "Interphase") << false;
    QTest::newRow("trailing space typed") << TestSupport::Entry::Type << with(10, "duplication ") << false;
    QTest::newRow("accent left out") << TestSupport::Entry::Type
                                     << with(6, "cellule a 4 chromosomes sous l'aspect de bâtonnets simples") << false;
}

void Exercice9Test::answerCheck()
{
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    QCOMPARE(exercice9Right(texts), right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 9);
    QVERIFY(w);
    TestSupport::fillLists(w, lists, how, texts);
    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(list(w, lists[i])->currentText(), texts[i]);
    TestSupport::click(control(w, "imgValidation"));

    TestSupport::verifyValidated(w, m_menu, right, Messages::error);
    TestSupport::verifyListsKept(w, lists, texts);
    for (const QString &answer : answerLabels)
        QVERIFY(!shown(w, answer));
}

void Exercice9Test::correctionShowsAllElevenAnswers()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 9);
    QStringList texts = rightAnswers();
    texts.swapItemsAt(1, 2);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, texts);
    TestSupport::click(control(w, "imgValidation"));
    TestSupport::click(control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(TestSupport::infoText(w),
             QStringLiteral("Regarde la correction puis clique sur Continuer pour passer à la suite."));
    QVERIFY(!shown(w, "imgfaux"));
    QVERIFY(!shown(w, "imgCorrection"));
    QVERIFY(shown(w, "imgContinuer"));
    const QStringList right = rightAnswers();
    for (int i = 0; i < lists.size(); ++i) {
        // Every answer, beside the right ones too, in red; the pupil's answers stay.
        auto *answer = control<QLabel>(w, answerLabels[i]);
        QVERIFY2(answer->isVisible(), qPrintable(answerLabels[i]));
        QCOMPARE(answer->text(), right[i]);
        QCOMPARE(answer->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
        QCOMPARE(list(w, lists[i])->currentText(), texts[i]);
        QVERIFY(!list(w, lists[i])->isEnabled());
    }
    QCOMPARE(session().result(9), ExerciseResult::Failed);

    TestSupport::continueToMenu(w, m_menu, false);
}

void Exercice9Test::continuerAfterRight()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 9);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, rightAnswers());
    TestSupport::click(control(w, "imgValidation"));
    TestSupport::continueToMenu(w, m_menu, true);
}

HELIXOR_TEST_MAIN(Exercice9Test)
#include "tst_exercice9.moc"
