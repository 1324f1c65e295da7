// Exercise 10 from the menu, as a pupil works it: the buttons that step each individual's
// red-cell picture, the four blood-group lists, the check of pictures and lists together,
// and the correction that puts the right red cells in place under the wrong mark.
#include "testsupport.h"

#include "exercises/exercice10.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using TestSupport::control;
using TestSupport::shown;

namespace {

// Individual n has index n - 1 here, as in rightGroups and rightClicks; the loops below rely on
// the three running in parallel.
const QStringList lists = {"cb1", "cb2", "cb3", "cb4"};
const QString groupA = QStringLiteral("groupe sanguin A");
const QString groupB = QStringLiteral("groupe sanguin B");
const QString groupAB = QStringLiteral("groupe sanguin AB");
const QString groupO = QStringLiteral("groupe sanguin O");
// Used in three ways: the right answer per individual, the order of the items in each of the four
// lists, and the texts that the correction shows in lblRep1 to lblRep4.
const QStringList rightGroups = {groupA, groupB, groupAB, groupO};

using Clicks = QList<int>;
// A column starts with no picture and the first click shows picture 1, so up to four clicks the
// count equals the picture number: picture 3 for individual 2, picture 2 for individual 3.
const Clicks rightClicks = {1, 3, 2, 4};

// The picture comes first and the individual second: cellName(3, 2) gives "img3Ind2".
QString cellName(int picture, int individual)
{
    return QStringLiteral("img%1Ind%2").arg(picture).arg(individual);
}

// The red-cell picture on view in an individual's column: 0 for none, -1 for more than one.
int cellOnView(QWidget *w, int individual)
{
    // The first visible picture stores its number and a second one turns it into -1. As -1 also
    // counts as true, a third keeps it at -1, so an overlap cannot pass for a valid picture.
    int onView = 0;
    for (int k = 1; k <= 4; ++k)
        if (shown(w, cellName(k, individual)))
            onView = onView ? -1 : k;
    return onView;
}

QList<int> cellsOnView(QWidget *w)
{
    return {cellOnView(w, 1), cellOnView(w, 2), cellOnView(w, 3), cellOnView(w, 4)};
}

// Goes through the real button, so the same helper can also show that a disabled button does
// nothing. With times at 0 nothing is clicked and the column stays as it was.
void step(QWidget *w, int individual, int times)
{
    auto *button = control<QPushButton>(w, QStringLiteral("cmd%1").arg(individual));
    for (int i = 0; i < times; ++i)
        TestSupport::click(button);
}

// Which molecules a picture shows: blue diamonds for A, yellow triangles for B.
struct Colours
{
    int blue = 0, yellow = 0, red = 0;
};

Colours coloursOf(QWidget *picture)
{
    // The pixels come from the widget as it is drawn, not from its source image, so a picture that
    // fails to load or is drawn wrongly shows in the counts.
    const QImage image = picture->grab().toImage();
    Colours c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. The ranges do not overlap, so a pixel counts for one
            // colour at most: blue needs red below 80, the other two need it above 180, and yellow
            // and red are parted by their green.
            c.blue += p.blue() > 150 && p.red() < 80 && p.green() < 120;
            c.yellow += p.red() > 200 && p.green() > 170 && p.blue() < 90;
            c.red += p.red() > 180 && p.green() < 60 && p.blue() < 60;
        }
    return c;
}

} // namespace

class Exercice10Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void stepping_data();
    void stepping();
    void redCellPictures();
    void karyotypeAndMicrograph();
    void chromosomePictures();
    void answerCheck_data();
    void answerCheck();
    void correctionPutsTheRightCells();
    void abandonAndReopenStartAfresh();
    void continuerAfterRight();
};

void Exercice10Test::opening()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 10);
    QVERIFY(w);
    QCOMPARE(w->objectName(), QStringLiteral("Exercice10"));
    QCOMPARE(control<QLabel>(w, "Label14")->text(), QStringLiteral("Exercice 10"));
    auto *title = control<QLabel>(w, "Label1");
    QCOMPARE(title->text(), QStringLiteral("Les gènes et leurs allèles"));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0xef, 0xee, 0xe7));
    QCOMPARE(control<QLabel>(w, "lblQuestion")->text(),
             QStringLiteral("Le tableau ci-dessous indique les combinaisons d'allèles du gène 'groupe sanguin' que "
                            "possèdent quatre individus. Détermine, pour chacun de ces individus  les globules rouges "
                            "qu'il possède ainsi que son groupe sanguin."));
    QCOMPARE(control<QLabel>(w, "Label3")->text(),
             QStringLiteral("La synthèse de ces deux molécules est sous la dépendance du gène 'groupe sanguin' situé "
                            "sur la paire de chromosomes n°9. "));
    QCOMPARE(control<QLabel>(w, "Label6")->text(), QStringLiteral("Globules rouges MEB x1000"));
    QCOMPARE(TestSupport::infoText(w), QStringLiteral("Réponds aux questions posées puis clique sur Validation."));
    TestSupport::verifyInputsNamed(w);

    // No red cell until a button is clicked.
    QCOMPARE(cellsOnView(w), QList<int>({0, 0, 0, 0}));
    for (int n = 1; n <= 4; ++n) {
        // Label8 to Label11 carry the captions of individuals 1 to 4, hence n + 7.
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label%1").arg(n + 7))->text(),
                 QStringLiteral("Individu %1").arg(n));
        auto *button = control<QPushButton>(w, QStringLiteral("cmd%1").arg(n));
        QVERIFY(button->isVisible() && button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("Clique ici"));
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->accessibleName().isEmpty());
        auto *box = control<QComboBox>(w, lists[n - 1]);
        QVERIFY(box->isEditable());
        // Index -1 together with an empty text means that no entry is chosen, although the list
        // already holds its four items.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(box->toolTip(), QStringLiteral("Groupe sanguin"));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0xef, 0xe9, 0xe7));
        QCOMPARE(TestSupport::itemsOf(box), rightGroups);
        QVERIFY(!shown(w, QStringLiteral("lblRep%1").arg(n)));
    }
    // The columns lie side by side, 2175 twips apart.
    QCOMPARE(control(w, "cb1")->geometry(), QRect(408, 672, 145, 22));
    QCOMPARE(control(w, "cb4")->geometry(), QRect(840, 672, 145, 22));
    QCOMPARE(control(w, "img1Ind2")->geometry(), QRect(568, 344, 114, 99));
}

void Exercice10Test::stepping_data()
{
    QTest::addColumn<int>("individual");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("picture");
    QTest::newRow("never clicked") << 1 << 0 << 0;
    QTest::newRow("one click") << 1 << 1 << 1;
    QTest::newRow("two clicks") << 2 << 2 << 2;
    QTest::newRow("three clicks") << 3 << 3 << 3;
    QTest::newRow("four clicks") << 4 << 4 << 4;
    // For one click or more the picture is (clicks - 1) % 4 + 1: five clicks give 1, eight give 4,
    // nine give 1. Coming round leads back to picture 1, not to the empty column.
    QTest::newRow("the fifth click comes round") << 1 << 5 << 1;
    QTest::newRow("eight clicks") << 4 << 8 << 4;
    QTest::newRow("nine clicks") << 2 << 9 << 1;
}

void Exercice10Test::stepping()
{
    QFETCH(int, individual);
    QFETCH(int, clicks);
    QFETCH(int, picture);
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 10);
    step(w, individual, clicks);
    // The other three columns are expected to stay empty, so a button that also moved its
    // neighbour would fail. Nine clicks for individual 2 must give {0, 1, 0, 0}.
    QList<int> expected = {0, 0, 0, 0};
    expected[individual - 1] = picture;
    QCOMPARE(cellsOnView(w), expected);
}

// The four red cells differ by their molecules; Image1 is the one with both.
void Exercice10Test::redCellPictures()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 10);
    // Each pair says whether blue and yellow are present, in picture order: blue alone, both,
    // yellow alone, neither. This is why rightClicks asks for picture 1 for group A, 3 for B, 2
    // for AB and 4 for O.
    const QList<std::pair<bool, bool>> molecules = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (int k = 1; k <= 4; ++k) {
        // No button has been clicked, so these pictures are hidden at this point; grab() renders a
        // widget even when it is not on screen.
        const Colours c = coloursOf(control(w, cellName(k, 3)));
        // Proves that a red cell is drawn at all. Without it picture 4, which has neither
        // molecule, would pass even if it were blank.
        QVERIFY2(c.red > 500, qPrintable(cellName(k, 3)));
        // Comparing the test with the expected flag checks absence as well as presence. The limit
        // of 20 keeps a few stray pixels from counting as a molecule.
        QCOMPARE(c.blue > 20, molecules[k - 1].first);
        QCOMPARE(c.yellow > 20, molecules[k - 1].second);
    }
    const Colours key = coloursOf(control(w, "Image1"));
    QVERIFY(key.blue > 20 && key.yellow > 20);
    // The pointer of "molécule A" ends on a blue molecule, that of "molécule B" near a yellow one.
    const QImage window = w->grab().toImage();
    // Looks at the 11 by 11 pixels around the point and accepts a single match, so a shift of up
    // to 5 pixels in the drawing does not break the test. The points are in the window's
    // coordinates, which is why the whole window is grabbed.
    auto nearby = [&](QPoint at, auto test) {
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (test(window.pixelColor(at + QPoint(dx, dy))))
                    return true;
        return false;
    };
    QVERIFY(nearby(QPoint(888, 144), [](QColor p) { return p.blue() > 150 && p.red() < 80; }));
    QVERIFY(nearby(QPoint(968, 196), [](QColor p) { return p.red() > 200 && p.green() > 170 && p.blue() < 90; }));
}

// The karyotype marks pair 9 in red and leaves its caption's strip empty; the micrograph
// leaves its caption's strip empty too.
void Exercice10Test::karyotypeAndMicrograph()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 10);
    QVERIFY(coloursOf(control(w, "Image8")).red > 50);
    QVERIFY(coloursOf(control(w, "Image3")).yellow > 50);
    for (const auto &[caption, picture] : {std::pair {"Label15", "Image8"}, {"Label6", "Image3"}}) {
        QWidget *image = control(w, picture);
        // Both geometries are in the parent's coordinates, so their overlap can be taken directly;
        // moving it by minus the picture's position then gives the coordinates pixelColor() needs
        // on the grabbed picture.
        const QRect under = control(w, caption)->geometry().intersected(image->geometry()).translated(-image->pos());
        // With an empty overlap the loops below would run zero times and the test would pass
        // without looking at a pixel.
        QVERIFY2(!under.isEmpty(), caption);
        const QImage grabbed = image->grab().toImage();
        // bottom() and right() of a QRect are the last row and column inside it, hence <=. Each
        // pixel must be fully transparent or nearly white for the caption to stay readable over
        // it.
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x)
                QVERIFY2(grabbed.pixelColor(x, y).alpha() == 0 || grabbed.pixelColor(x, y).lightness() > 240, caption);
    }
}

// Each chromosome 9 shows its allele: a red band for A, a yellow one for B, a white one for O.
void Exercice10Test::chromosomePictures()
{
    ExerciseWindow *w = TestSupport::openExercise(m_menu, 10);
    // Read two by two, the entries give A and O, B and B, A and B, O and O: the allele pairs
    // behind groups A, B, AB and O, in the order of rightGroups.
    const QList<std::pair<const char *, char>> alleles = {{"Image9", 'A'},  {"Image10", 'O'}, {"Image11", 'B'},
                                                          {"Image12", 'B'}, {"Image16", 'A'}, {"Image15", 'B'},
                                                          {"Image14", 'O'}, {"Image13", 'O'}};
    for (const auto &[name, allele] : alleles) {
        QWidget *picture = control(w, name);
        QCOMPARE(picture->size(), QSize(61, 172));
        const Colours c = coloursOf(picture);
        // Both lines test for presence and absence, so an O chromosome passes just when it shows
        // neither red nor yellow. The end of the accessible name must agree with the drawn band.
        QCOMPARE(c.red > 20, allele == 'A');
        QCOMPARE(c.yellow > 20, allele == 'B');
        QVERIFY(picture->accessibleName().endsWith(QLatin1Char(allele)));
    }
    // Individual n's two chromosomes lie in its column.
    QVERIFY(control(w, "Shape3")->geometry().contains(control(w, "Image10")->geometry()));
    QVERIFY(control(w, "Shape10")->geometry().contains(control(w, "Image14")->geometry()));
}

void Exercice10Test::answerCheck_data()
{
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<TestSupport::Entry>("how");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("right");

    // Copies the right groups and replaces one, with the index counted from zero: with(2, groupA)
    // gives individual 3 group A in place of AB.
    auto with = [](int i, const QString &text) {
        QStringList t = rightGroups;
        t[i] = text;
        return t;
    };
    const auto pick = TestSupport::Entry::Pick;
    const auto type = TestSupport::Entry::Type;

    QTest::newRow("validating at once") << Clicks {0, 0, 0, 0} << pick << QStringList(4, QString()) << false;
    QTest::newRow("all right, picked") << rightClicks << pick << rightGroups << true;
    QTest::newRow("all right, typed") << rightClicks << type << rightGroups << true;
    // Five, seven, six and eight clicks end on pictures 1, 3, 2 and 4. What counts is the picture
    // on view, not how often the button was pressed.
    QTest::newRow("pictures come round again") << Clicks {5, 7, 6, 8} << pick << rightGroups << true;
    QTest::newRow("individual 4 never clicked") << Clicks {1, 3, 2, 0} << pick << rightGroups << false;
    // The fifth click brings individual 4 back to picture 1, so going one past the right picture
    // is wrong again.
    QTest::newRow("individual 4 clicked five times") << Clicks {1, 3, 2, 5} << pick << rightGroups << false;
    QTest::newRow("individual 1 with both molecules") << Clicks {2, 3, 2, 4} << pick << rightGroups << false;
    QTest::newRow("individuals 2 and 3 swapped") << Clicks {1, 2, 3, 4} << pick << rightGroups << false;
    // This row and the next give one half of the answer without the other: right lists do not make
    // up for missing pictures, nor right pictures for empty lists.
    QTest::newRow("lists right, no picture") << Clicks {0, 0, 0, 0} << pick << rightGroups << false;
    QTest::newRow("pictures right, lists empty") << rightClicks << pick << QStringList(4, QString()) << false;
    QTest::newRow("pictures right, one list wrong") << rightClicks << pick << with(2, groupA) << false;
    // The last three rows have the right pictures and one typed text that is close but not equal:
    // another case, a shortened answer, and the digit 0 in place of the letter O.
    QTest::newRow("capital G typed") << rightClicks << type << with(0, "Groupe sanguin A") << false;
    QTest::newRow("only the letter typed") << rightClicks << type << with(3, "O") << false;
    QTest::newRow("zero typed for O") << rightClicks << type << with(3, "groupe sanguin 0") << false;
}

void Exercice10Test::answerCheck()
{
    QFETCH(Clicks, clicks);
    QFETCH(TestSupport::Entry, how);
    QFETCH(QStringList, texts);
    QFETCH(bool, right);

    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 10);
    QVERIFY(w);
    for (int n = 1; n <= 4; ++n)
        step(w, n, clicks[n - 1]);
    // Read before validating and kept to the end: it feeds the direct check, and it is the state
    // the columns must still have after Validation and one more click.
    const QList<int> onView = cellsOnView(w);
    TestSupport::fillLists(w, lists, how, texts);
    // The function gets picture numbers, not clicks, so a column clicked five times is passed as 1
    // and an untouched one as 0.
    QCOMPARE(exercice10Right({onView[0], onView[1], onView[2], onView[3]}, texts), right);
    TestSupport::click(control(w, "imgValidation"));

    TestSupport::verifyValidated(w, m_menu, right, Messages::error);
    TestSupport::verifyListsKept(w, lists, texts);
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(!control(w, QStringLiteral("cmd%1").arg(n))->isEnabled());
        QVERIFY(!shown(w, QStringLiteral("lblRep%1").arg(n)));
    }
    // The disabled buttons step nothing any more.
    step(w, 1, 1);
    QCOMPARE(cellsOnView(w), onView);
}

void Exercice10Test::correctionPutsTheRightCells()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 10);
    // Individual 1 is left on picture 2 and individual 3 on picture 1, both wrong, while 2 and 4
    // have none. The correction therefore has to replace pictures as well as fill empty columns.
    step(w, 1, 2);
    step(w, 3, 1);
    // One text of each kind: right, empty, wrong case, and an entry that belongs to another
    // individual.
    const QStringList texts = {groupA, QString(), QStringLiteral("groupe sanguin ab"), groupB};
    TestSupport::fillLists(w, lists, TestSupport::Entry::Type, texts);
    TestSupport::click(control(w, "imgValidation"));
    TestSupport::click(control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    // cellOnView() gives -1 for two pictures in one column, so this also proves that the wrong
    // pictures were taken away and not just covered.
    QCOMPARE(cellsOnView(w), QList<int>({1, 3, 2, 4}));
    for (int n = 1; n <= 4; ++n) {
        auto *answer = control<QLabel>(w, QStringLiteral("lblRep%1").arg(n));
        QVERIFY(answer->isVisible());
        QCOMPARE(answer->text(), rightGroups[n - 1]);
        QCOMPARE(answer->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
        // The right group appears in lblRep, even for individual 1 whose list was right, and the
        // list keeps what the pupil typed.
        QCOMPARE(control<QComboBox>(w, lists[n - 1])->currentText(), texts[n - 1]);
    }
    // The error message and the wrong mark stay.
    QCOMPARE(TestSupport::infoText(w), Messages::error);
    // Unlike exercise 1, where the correction hides the wrong mark and changes the message.
    QVERIFY(shown(w, "imgfaux"));
    QVERIFY(!shown(w, "imgCorrection"));
    QVERIFY(shown(w, "imgContinuer"));
    QCOMPARE(session().result(10), ExerciseResult::Failed);

    TestSupport::continueToMenu(w, m_menu, false);
}

// After steps, an Abandon and a new opening, no red cell shows and every individual starts
// again from the first picture.
void Exercice10Test::abandonAndReopenStartAfresh()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 10);
    // n + 1 clicks put a picture in each column before giving up: 2, 3 and 4 for the first three
    // individuals, and picture 1 for the fourth, whose fifth click comes round.
    for (int n = 1; n <= 4; ++n)
        step(w, n, n + 1);
    TestSupport::pick(control<QComboBox>(w, "cb1"), groupA);
    TestSupport::click(control(w, "imgAbandon"));
    TestSupport::settle();
    QVERIFY(w.isNull());
    auto *chk = control<QCheckBox>(m_menu, "chkExo10");
    QVERIFY(!chk->isChecked());
    QVERIFY(chk->isEnabled());
    QCOMPARE(session().result(10), ExerciseResult::NotAttempted);
    // Exercise 10 has lights 9, as their numbers count from zero.
    QVERIFY(!shown(m_menu, "imgFeurouge(9)") && !shown(m_menu, "imgFeuvert(9)"));

    w = TestSupport::openExercise(m_menu, 10);
    QVERIFY(w);
    QCOMPARE(cellsOnView(w), QList<int>({0, 0, 0, 0}));
    QCOMPARE(control<QComboBox>(w, "cb1")->currentText(), QString());
    step(w, 1, 1);
    // Individual 1 had been stepped to picture 2 before; a step count that outlived the window
    // would now give 3 and not 1.
    QCOMPARE(cellOnView(w, 1), 1);
    // Individuals 2 to 4 keep nothing of the first opening: unclicked, they are wrong.
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, rightGroups);
    // The lists and individual 1's picture are right here, so the failure can come just from the
    // three empty columns.
    TestSupport::click(control(w, "imgValidation"));
    TestSupport::verifyValidated(w, m_menu, false, Messages::error);
}

void Exercice10Test::continuerAfterRight()
{
    QPointer<ExerciseWindow> w = TestSupport::openExercise(m_menu, 10);
    // Both halves, pictures and lists, have to be filled in before Validation, as the buttons are
    // disabled from then on.
    for (int n = 1; n <= 4; ++n)
        step(w, n, rightClicks[n - 1]);
    TestSupport::fillLists(w, lists, TestSupport::Entry::Pick, rightGroups);
    TestSupport::click(control(w, "imgValidation"));
    TestSupport::continueToMenu(w, m_menu, true);
}

HELIXOR_TEST_MAIN(Exercice10Test)
#include "tst_exercice10.moc"
