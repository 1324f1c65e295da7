// Exercise 17 from the menu, as a pupil works it: tags dragged onto the three cells paint
// their nuclei, a right click on a tag shows its karyotype, the sex list, the answer check,
// and the correction, which repaints the nuclei and leaves the cross.
#include "testsupport.h"

#include "controls/dragdrop.h"
#include "controls/shape.h"
#include "exercises/exercice17.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>

using namespace TestSupport;

namespace {

const QColor lavender(0xc4, 0xc6, 0xe6), palePink(0xe8, 0xd6, 0xd0), paleGreen(0xc8, 0xe3, 0xd0);
const QString errorMessage =
        QStringLiteral("Tu as commis des erreurs. Si tu désires voir la correction de cet exercice, clique sur "
                       "Correction. Sinon clique sur Continuer pour passer à la suite.");

QWidget *tag(QWidget *w, int k)
{
    return control(w, QStringLiteral("imgCaryo(%1)").arg(k));
}
QWidget *cell(QWidget *w, int c)
{
    return control(w, QStringLiteral("imgCellule(%1)").arg(c));
}

// The fills of rond1 (spermatozoon), rond2 (ovum), rond3 (egg cell).
QList<QColor> nuclei(QWidget *w)
{
    QList<QColor> fills;
    for (const char *name : {"rond1", "rond2", "rond3"})
        fills << control<Shape>(w, QString::fromLatin1(name))->fillColor();
    return fills;
}

// Which of the display area's four layers show.
QString display(QWidget *w)
{
    QString shown;
    for (const char *name : {"cadre1", "img1", "img2", "img3"})
        shown += TestSupport::shown(w, QString::fromLatin1(name)) ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}

// A tag dropped on a cell, k * 10 + c in the tables: 31 is tag 3 on cell 1.
using Drops = QList<int>;

void dropAll(QWidget *w, const Drops &drops)
{
    for (int d : drops)
        drag(tag(w, d / 10), cell(w, d % 10));
}

// The answer the drops leave: the tag last dropped on each cell, 0 where none was.
std::array<int, 3> cellTagsOf(const Drops &drops)
{
    std::array<int, 3> tags = {};
    for (int d : drops)
        tags[d % 10 - 1] = d / 10;
    return tags;
}

} // namespace

class Exercice17Test : public TestSupport::MenuCase
{
    Q_OBJECT
private slots:
    void opening();
    void answerCheck_data();
    void answerCheck();
    void dropPlaces_data();
    void dropPlaces();
    void rightClickShowsAKaryotype();
    void nothingMovesAfterValidation();
    void correction();
    void listDuringDrags();
    void hastyPupil();
};

void Exercice17Test::opening()
{
    ExerciseWindow *w = openExercise(m_menu, 17);
    QVERIFY(w);
    QCOMPARE(control<QLabel>(w, "lblTitre")->text(), QStringLiteral("Fécondation et détermination du sexe"));
    QCOMPARE(control<QLabel>(w, "Label8")->text(),
             QStringLiteral("Observe les caryotypes proposés puis déplace leurs étiquettes vers les cellules "
                            "auxquelles ils appartiennent et complète la légende."));
    QCOMPARE(control<QLabel>(w, "Label4")->text(), QStringLiteral("Clique droit pour visualiser les caryotypes"));
    QCOMPARE(control<QLabel>(w, "Label5")->text(),
             QStringLiteral("Clique gauche et maintien pour déplacer le caryotype vers la cellule"));
    QCOMPARE(control<QLabel>(w, "Label9")->text(), QStringLiteral("Cellule-oeuf"));
    QCOMPARE(control<QLabel>(w, "lblInfo")->text(), Messages::start);
    QCOMPARE(nuclei(w), QList<QColor>(3, Qt::white));
    QCOMPARE(display(w), QStringLiteral("1111")); // the karyotypes lie under the blank cover
    QCOMPARE(control(w, "img3")->geometry(), QRect(224, 424, 264, 281));
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(tag(w, k)->geometry(), QRect(536, 552 + 32 * (k - 1), 104, 25));
        QVERIFY(!tag(w, k)->accessibleName().isEmpty());
        QVERIFY(!cell(w, k)->accessibleName().isEmpty());
    }
    // The nuclei lie in front of their cells.
    const QObjectList stack = w->children();
    QVERIFY(stack.indexOf(control(w, "rond1")) > stack.indexOf(cell(w, 3)));
    QVERIFY(stack.indexOf(control(w, "rond3")) > stack.indexOf(cell(w, 1)));
    auto *cb1 = control<QComboBox>(w, "cb1");
    QVERIFY(cb1->isEditable());
    QCOMPARE(cb1->currentText(), QString());
    QCOMPARE(cb1->count(), 2);
    QCOMPARE(cb1->itemText(0), QStringLiteral("masculin"));
    QCOMPARE(cb1->itemText(1), QStringLiteral("féminin"));
    for (int n = 1; n <= 7; ++n)
        QVERIFY(!TestSupport::shown(w, QStringLiteral("lblRep%1").arg(n)));
}

void Exercice17Test::answerCheck_data()
{
    QTest::addColumn<Drops>("drops");
    QTest::addColumn<Entry>("how");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("right");

    const Drops good = {33, 22, 11};
    QTest::newRow("nothing done") << Drops {} << Entry::Pick << QString() << false;
    QTest::newRow("all right, masculin picked") << good << Entry::Pick << "masculin" << true;
    QTest::newRow("all right, masculin typed") << good << Entry::Type << "masculin" << true;
    QTest::newRow("all right, féminin") << good << Entry::Pick << "féminin" << false;
    QTest::newRow("all right, Masculin typed") << good << Entry::Type << "Masculin" << false;
    QTest::newRow("all right, masculin and a space") << good << Entry::Type << "masculin " << false;
    QTest::newRow("all right, no sex") << good << Entry::Pick << QString() << false;
    QTest::newRow("egg cell left white") << Drops {33, 22} << Entry::Pick << "masculin" << false;
    QTest::newRow("ovum: tag 2 then tag 1") << Drops {33, 22, 11, 12} << Entry::Pick << "masculin" << false;
    QTest::newRow("ovum: tag 1 then tag 2") << Drops {33, 12, 11, 22} << Entry::Pick << "masculin" << true;
    QTest::newRow("sex cells swapped") << Drops {23, 32, 11} << Entry::Pick << "masculin" << false;
    QTest::newRow("tag 1 everywhere") << Drops {13, 12, 11} << Entry::Pick << "masculin" << false;
    QTest::newRow("each tag twice, the right ones last")
            << Drops {11, 22, 33, 31, 12, 23, 33, 22, 11} << Entry::Pick << "masculin" << true;
    QTest::newRow("egg cell and ovum swapped") << Drops {33, 21, 12} << Entry::Pick << "masculin" << false;
}

void Exercice17Test::answerCheck()
{
    QFETCH(Drops, drops);
    QFETCH(Entry, how);
    QFETCH(QString, sex);
    QFETCH(bool, right);

    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    dropAll(w, drops);
    fillLists(w, {QStringLiteral("cb1")}, how, {sex});
    QList<QColor> shownTags; // rond1 shows the spermatozoon's tag (cell 3), rond3 the egg cell's
    for (int c : {3, 2, 1})
        shownTags << (cellTagsOf(drops)[c - 1] ? exercice17TagColour(cellTagsOf(drops)[c - 1]) : QColor(Qt::white));
    QCOMPARE(nuclei(w), shownTags);
    QCOMPARE(exercice17Right(cellTagsOf(drops), sex), right);
    click(control(w, "imgValidation"));
    verifyValidated(w, m_menu, right, errorMessage);
    for (int k = 1; k <= 3; ++k)
        QVERIFY(!tag(w, k)->isEnabled());
    verifyListsKept(w, {QStringLiteral("cb1")}, {sex});
}

void Exercice17Test::dropPlaces_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QPoint>("at");   // in its coordinates; (0, 0): its middle
    QTest::addColumn<int>("painted"); // 1 to 3: the nucleus rond1..rond3; 0: none

    QTest::newRow("spermatozoon's nucleus") << "rond1" << QPoint() << 1;
    QTest::newRow("spermatozoon's tail") << "imgCellule(3)" << QPoint(10, 40) << 1;
    QTest::newRow("ovum's nucleus") << "rond2" << QPoint() << 2;
    QTest::newRow("ovum's rim") << "imgCellule(2)" << QPoint(56, 3) << 2;
    QTest::newRow("arrow over the ovum") << "Image9" << QPoint(80, 5) << 2;
    QTest::newRow("rest of that arrow") << "Image9" << QPoint() << 0;
    QTest::newRow("other arrow") << "Image8" << QPoint() << 0;
    QTest::newRow("egg cell's nucleus") << "rond3" << QPoint() << 3;
    QTest::newRow("egg cell's corner") << "imgCellule(1)" << QPoint(2, 108) << 3;
    QTest::newRow("label Fécondation") << "Label2" << QPoint() << 0;
    QTest::newRow("label Cellule-oeuf") << "Label9" << QPoint() << 0;
    QTest::newRow("the list") << "cb1" << QPoint() << 0;
    QTest::newRow("Validation") << "imgValidation" << QPoint() << 0;
    QTest::newRow("Abandon") << "imgAbandon" << QPoint() << 0;
    QTest::newRow("another tag") << "imgCaryo(3)" << QPoint() << 0;
    QTest::newRow("empty panel") << "Shape1" << QPoint(700, 300) << 0;
}

void Exercice17Test::dropPlaces()
{
    QFETCH(QString, over);
    QFETCH(QPoint, at);
    QFETCH(int, painted);

    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    auto *dnd = w->findChild<DragDrop *>();
    QWidget *target = control(w, over);
    const QRect tagBox = tag(w, 1)->geometry();
    // The card icon follows the pointer.
    QTest::mousePress(tag(w, 1), Qt::LeftButton);
    QTest::mouseMove(tag(w, 1), tag(w, 1)->mapFrom(w, QPoint(400, 300)));
    QVERIFY(dnd->isDragging());
    QCOMPARE(dnd->dragImage()->geometry(), QRect(400 - 16, 300 - 16, 32, 32));
    QTest::mouseRelease(tag(w, 1), Qt::LeftButton, {}, tag(w, 1)->mapFrom(w, QPoint(400, 300)));

    drag(tag(w, 1), target, at);
    QList<QColor> expected(3, Qt::white);
    if (painted)
        expected[painted - 1] = lavender;
    QCOMPARE(nuclei(w), expected);
    QCOMPARE(tag(w, 1)->geometry(), tagBox);
    QVERIFY(!DragDrop::anyDragUnderWay());
    QCOMPARE(w->phase(), ExercisePhase::Answering);
    QVERIFY(w->isVisible());
    QVERIFY(TestSupport::shown(w, "imgValidation"));
}

void Exercice17Test::rightClickShowsAKaryotype()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    // A left press drags: it shows nothing.
    drag(tag(w, 2), control(w, "Shape1"), {700, 300});
    QCOMPARE(display(w), QStringLiteral("1111"));
    QTest::mouseClick(tag(w, 2), Qt::RightButton);
    QCOMPARE(display(w), QStringLiteral("0010"));
    const QImage second = control(w, "img2")->grab().toImage();
    QCOMPARE(second.pixelColor(3, 3), palePink);
    QTest::mouseClick(tag(w, 1), Qt::RightButton);
    QCOMPARE(display(w), QStringLiteral("0100"));
    QCOMPARE(control(w, "img1")->grab().toImage().pixelColor(3, 3), lavender);
    QTest::mouseClick(tag(w, 3), Qt::MiddleButton); // any button but the left one
    QCOMPARE(display(w), QStringLiteral("0001"));
    QCOMPARE(control(w, "img3")->grab().toImage().pixelColor(3, 3), paleGreen);
    // The cover never comes back: a drag and another right click leave a karyotype shown.
    drag(tag(w, 3), cell(w, 3));
    QCOMPARE(display(w), QStringLiteral("0001"));
    QTest::mouseClick(tag(w, 3), Qt::RightButton);
    QCOMPARE(display(w), QStringLiteral("0001"));
    QCOMPARE(nuclei(w)[0], paleGreen);
}

void Exercice17Test::nothingMovesAfterValidation()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    drag(tag(w, 2), cell(w, 2));
    QTest::mouseClick(tag(w, 1), Qt::RightButton);
    QList<QImage> faces;
    for (int k = 1; k <= 3; ++k)
        faces << tag(w, k)->grab().toImage();
    click(control(w, "imgValidation"));
    QCOMPARE(w->phase(), ExercisePhase::ShowingWrong);

    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(tag(w, k)->grab().toImage(), faces[k - 1]); // disabled, in its colours
        drag(tag(w, k), cell(w, 1));
        QTest::mouseClick(tag(w, k), Qt::RightButton);
        QVERIFY(!DragDrop::anyDragUnderWay());
    }
    QCOMPARE(nuclei(w), (QList<QColor> {Qt::white, palePink, Qt::white}));
    QCOMPARE(display(w), QStringLiteral("0100"));
    QCOMPARE(w->phase(), ExercisePhase::ShowingWrong);
    QCOMPARE(session().result(17), ExerciseResult::Failed);
}

void Exercice17Test::correction()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    dropAll(w, {13, 21});
    pick(control<QComboBox>(w, "cb1"), QStringLiteral("féminin"));
    click(control(w, "imgValidation"));
    click(control(w, "imgCorrection"));

    QCOMPARE(w->phase(), ExercisePhase::ShowingCorrection);
    QCOMPARE(control<QLabel>(w, "lblInfo")->text(), Messages::correction);
    QCOMPARE(nuclei(w), (QList<QColor> {paleGreen, palePink, lavender}));
    const QStringList answers = {"masculin",           "22 chromosomes + Y",  "caryotype 3", "caryotype 2",
                                 "22 chromosomes + X", "44 chromosomes + XY", "caryotype 1"};
    for (int n = 1; n <= 7; ++n) {
        auto *label = control<QLabel>(w, QStringLiteral("lblRep%1").arg(n));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), answers[n - 1]);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xd6, 0x10, 0x10));
    }
    QVERIFY(TestSupport::shown(w, "imgfaux"));
    QVERIFY(!TestSupport::shown(w, "imgCorrection"));
    QVERIFY(TestSupport::shown(w, "imgContinuer"));
    QCOMPARE(control<QComboBox>(w, "cb1")->currentText(), QStringLiteral("féminin"));

    TestSupport::continueToMenu(w, m_menu, false);
}

// The list and the keyboard while tags are dragged: nothing typed or opened under a drag,
// a press that closes the open list drops nothing, and a release over the open list picks
// nothing in it.
void Exercice17Test::listDuringDrags()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    auto *cb1 = control<QComboBox>(w, "cb1");
    QWindow *h = w->windowHandle();
    const auto at = [&](QWidget *c) { return c->mapTo(w, c->rect().center()); };

    // Typing into the list and opening it, with the keyboard, during a drag.
    cb1->setFocus();
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 1)));
    QTest::mouseMove(h, at(cb1));
    QTest::keyClicks(cb1, QStringLiteral("masculin"));
    QTest::keyClick(cb1, Qt::Key_F4);
    QTest::keyClick(cb1, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(!cb1->view()->isVisible());
    QTest::mouseMove(h, at(cell(w, 1)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 1)));
    QCOMPARE(cb1->currentText(), QString());
    QCOMPARE(nuclei(w), (QList<QColor> {Qt::white, Qt::white, lavender}));

    // The list open, a press on a tag closes it and picks nothing.
    cb1->showPopup();
    QTRY_VERIFY(cb1->view()->isVisible());
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 2)));
    QTest::mouseMove(h, at(cell(w, 2)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 2)));
    QTRY_VERIFY(!cb1->view()->isVisible());
    QVERIFY(!DragDrop::anyDragUnderWay());
    QCOMPARE(cb1->currentText(), QString());

    // The list opening during a drag: the release over its items picks none and drops nothing.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 3)));
    QTest::mouseMove(h, at(cb1));
    cb1->showPopup();
    QTRY_VERIFY(cb1->view()->isVisible());
    QWidget *viewport = cb1->view()->viewport();
    const QPoint overItem = cb1->view()->visualRect(cb1->model()->index(1, 0)).center();
    QTest::mouseMove(viewport, overItem);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, overItem);
    QVERIFY(!DragDrop::anyDragUnderWay());
    QCOMPARE(cb1->currentText(), QString());
    QCOMPARE(nuclei(w)[0], QColor(Qt::white));
    cb1->hidePopup();

    // Then the list and the tags work as before.
    pick(cb1, QStringLiteral("masculin"));
    drag(tag(w, 2), cell(w, 2));
    QCOMPARE(cb1->currentText(), QStringLiteral("masculin"));
    QCOMPARE(nuclei(w), (QList<QColor> {Qt::white, palePink, lavender}));
}

// Double clicks, a second button, a release on the tag itself, a release with no move,
// Alt+Tab: each drag paints only where its left button is let go over a cell.
void Exercice17Test::hastyPupil()
{
    QPointer<ExerciseWindow> w = openExercise(m_menu, 17);
    QWindow *h = w->windowHandle();
    const auto at = [&](QWidget *c) { return c->mapTo(w, c->rect().center()); };

    QTest::mouseDClick(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 1)));
    QCOMPARE(display(w), QStringLiteral("1111")); // a left double click shows no karyotype
    QTest::mouseDClick(h, Qt::RightButton, Qt::NoModifier, at(tag(w, 2)));
    QCOMPARE(display(w), QStringLiteral("0010"));

    // Released on the same tag: nothing.
    drag(tag(w, 3), tag(w, 3), {5, 5});
    QCOMPARE(nuclei(w), QList<QColor>(3, Qt::white));

    // A right click mid-drag over the spermatozoon neither shows a karyotype nor stops the drag.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 3)));
    QTest::mouseMove(h, at(cell(w, 3)));
    QTest::mouseClick(h, Qt::RightButton, Qt::NoModifier, at(cell(w, 3)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 3)));
    QCOMPARE(display(w), QStringLiteral("0010"));
    QCOMPARE(nuclei(w)[0], paleGreen);

    // Pressed on tag 2 and let go on the ovum with no move between, then a double click there.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 2)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 2)));
    QTest::mouseDClick(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 2)));
    QCOMPARE(nuclei(w)[1], palePink);

    // The right button held from tag 1, the left pressed on tag 2 and let go on the egg cell:
    // karyotype 1 shows, and neither tag is dragged.
    QTest::mousePress(h, Qt::RightButton, Qt::NoModifier, at(tag(w, 1)));
    QTest::mouseMove(h, at(tag(w, 2)));
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 2)));
    QTest::mouseMove(h, at(cell(w, 1)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 1)));
    QTest::mouseRelease(h, Qt::RightButton, Qt::NoModifier, at(cell(w, 1)));
    QCOMPARE(display(w), QStringLiteral("0100"));
    QCOMPARE(nuclei(w), (QList<QColor> {paleGreen, palePink, Qt::white}));
    QTest::lastMouseTimestamp += 1000;

    // Alt+Tab mid-drag: the drag is over; the release back over the egg cell paints nothing.
    QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, at(tag(w, 1)));
    QTest::mouseMove(h, at(cell(w, 1)));
    switchAwayAndBack(w);
    QVERIFY(!DragDrop::anyDragUnderWay());
    QTest::mouseMove(h, at(cell(w, 1)));
    QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, at(cell(w, 1)));
    QCOMPARE(nuclei(w), (QList<QColor> {paleGreen, palePink, Qt::white}));

    // Nothing was clicked on the way: the window still waits for its answer.
    QCOMPARE(w->phase(), ExercisePhase::Answering);
    QVERIFY(TestSupport::shown(w, "imgValidation"));
    QVERIFY(!DragDrop::anyDragUnderWay());
}

HELIXOR_TEST_MAIN(Exercice17Test)
#include "tst_exercice17.moc"
