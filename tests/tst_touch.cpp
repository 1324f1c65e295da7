// A pupil at a touch screen: taps, held fingers and swipes on a touch-screen device, as Qt hands
// them to the program. A finger held still acts as the right button where the window has a
// right-button action and shows a tooltip elsewhere; a tap anywhere in a check box's box or on
// a menu entry's title ticks it; a tap on an editable list's text opens its drop-down; a
// drop-down scrolls by swiping; a double tap on a button that closes its window leaves the
// window beneath alone. The mouse goes on as before.
#include "testsupport.h"

#include "controls/dragdrop.h"
#include "controls/shape.h"
#include "exercises/exercice17.h"
#include "framework/exercisewindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QStyleHints>
#include <QToolTip>

using namespace TestSupport;

namespace {

// A hold is waited for, never timed: generous on a loaded machine.
constexpr int holdWait = 20000;

QPointingDevice *finger()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// The finger comes down on a point of a control, moves, and is lifted.
void fingerDown(QWidget *widget, QPoint at)
{
    QTest::touchEvent(widget, finger()).press(0, at, widget);
}

void fingerMove(QWidget *widget, QPoint at)
{
    QTest::touchEvent(widget, finger()).move(0, at, widget);
}

void fingerUp(QWidget *widget, QPoint at)
{
    QTest::touchEvent(widget, finger()).release(0, at, widget);
}

void tap(QWidget *widget, QPoint at)
{
    fingerDown(widget, at);
    fingerUp(widget, at);
}

// A finger drags from one point to another, in short steps.
void swipe(QWidget *widget, QPoint from, QPoint to)
{
    fingerDown(widget, from);
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i)
        fingerMove(widget, from + (to - from) * i / steps);
    fingerUp(widget, to);
}

bool visibleWindow(const QString &name)
{
    return window(name) != nullptr;
}

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight, Middle };

QPoint pointAt(const QWidget *widget, Corner corner)
{
    const QRect r = widget->rect().adjusted(1, 1, -1, -1);
    switch (corner) {
    case Corner::TopLeft:
        return r.topLeft();
    case Corner::TopRight:
        return r.topRight();
    case Corner::BottomLeft:
        return r.bottomLeft();
    case Corner::BottomRight:
        return r.bottomRight();
    case Corner::Middle:
        break;
    }
    return r.center();
}

// The window a case starts from: the menu, an exercise of it, or the report.
constexpr int reportWindow = -1;

QWidget *startWindow(QWidget *menu, int exercise)
{
    if (exercise == 0)
        return menu;
    if (exercise == reportWindow) {
        click(control(menu, QStringLiteral("cmdQuitter")));
        settle();
        return window(QStringLiteral("frmBilan"));
    }
    return openExercise(menu, exercise);
}

} // namespace

Q_DECLARE_METATYPE(Corner)

class TouchTest : public MenuCase
{
    Q_OBJECT
private slots:
    void heldTagShowsItsKaryotype_data();
    void heldTagShowsItsKaryotype();
    void wholeBoxTaps_data();
    void wholeBoxTaps();
    void heldControlShowsItsTooltip_data();
    void heldControlShowsItsTooltip();
    void tapOnEditableListText_data();
    void tapOnEditableListText();
    void swipedDropDownScrolls_data();
    void swipedDropDownScrolls();
    void tapPicksTheItemUnderTheFinger();
    void doubleTapOnAbandon_data();
    void doubleTapOnAbandon();
};

void TouchTest::heldTagShowsItsKaryotype_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("karyotype");
    QTest::addColumn<QString>("nucleus"); // the tag's own cell, for the drag that follows

    // clang-format off
    QTest::newRow("tag 1") << 1 << "img1" << "rond3";
    QTest::newRow("tag 2") << 2 << "img2" << "rond2";
    QTest::newRow("tag 3") << 3 << "img3" << "rond1";
    // clang-format on
}

// The finger comes down on a tag, which starts a drag as a left press does; held still, it
// lets the drag go with no drop and shows the tag's karyotype, as the right button does.
void TouchTest::heldTagShowsItsKaryotype()
{
    QFETCH(int, tag);
    QFETCH(QString, karyotype);
    QFETCH(QString, nucleus);

    ExerciseWindow *w = openExercise(m_menu, 17);
    QVERIFY(w);
    QWidget *source = control(w, QStringLiteral("imgCaryo(%1)").arg(tag));
    QWidget *shown = control(w, karyotype);
    QWidget *cover = control(w, QStringLiteral("cadre1"));
    const QPoint middle = source->rect().center();

    fingerDown(source, middle);
    QVERIFY(DragDrop::anyDragUnderWay()); // as under a left press
    QTRY_VERIFY_WITH_TIMEOUT(!cover->isVisible() && shown->isVisible(), holdWait);
    QVERIFY(!DragDrop::anyDragUnderWay());
    for (const QString &other : {QStringLiteral("img1"), QStringLiteral("img2"), QStringLiteral("img3")})
        QCOMPARE(control(w, other)->isVisible(), other == karyotype);
    fingerMove(source, middle + QPoint(2, 1)); // a trembling finger changes nothing
    fingerUp(source, middle + QPoint(2, 1));
    settle();
    for (const char *name : {"rond1", "rond2", "rond3"})
        QCOMPARE(control<Shape>(w, name)->fillColor(), QColor(Qt::white));
    QVERIFY(!DragDrop::anyDragUnderWay());

    // The next touch is a drag as ever: the tag onto its cell.
    QWidget *cell = control(w, QStringLiteral("imgCellule(%1)").arg(tag));
    swipe(w, source->mapTo(w, middle), cell->mapTo(w, cell->rect().center()));
    settle();
    QCOMPARE(control<Shape>(w, nucleus)->fillColor(), exercice17TagColour(tag));
}

void TouchTest::wholeBoxTaps_data()
{
    QTest::addColumn<int>("exercise"); // 0: the menu
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<QString>("box"); // the check box that the tap is for
    QTest::addColumn<Corner>("corner");
    QTest::addColumn<bool>("byFinger");
    QTest::addColumn<bool>("ticks");

    const QList<std::pair<const char *, Corner>> corners = {{"top left", Corner::TopLeft},
                                                            {"top right", Corner::TopRight},
                                                            {"bottom left", Corner::BottomLeft},
                                                            {"bottom right", Corner::BottomRight}};
    // clang-format off
    for (const auto &[where, corner] : corners) {
        QTest::addRow("menu box, %s", where)       << 0 << "chkExo5" << "chkExo5" << corner << true << true;
        QTest::addRow("menu title, %s", where)     << 0 << "lblExo5" << "chkExo5" << corner << true << true;
        QTest::addRow("exercise 8 box, %s", where) << 8 << "chk1C1"  << "chk1C1"  << corner << true << true;
    }
    QTest::newRow("menu box, its square")           << 0 << "chkExo12" << "chkExo12" << Corner::Middle      << true  << true;
    // The mouse answers as before: on the square only.
    QTest::newRow("mouse on the menu box's corner") << 0 << "chkExo5"  << "chkExo5"  << Corner::BottomRight << false << false;
    QTest::newRow("mouse on a menu title")          << 0 << "lblExo5"  << "chkExo5"  << Corner::Middle      << false << false;
    QTest::newRow("mouse on exercise 8's corner")   << 8 << "chk1C1"   << "chk1C1"   << Corner::BottomRight << false << false;
    // clang-format on
}

void TouchTest::wholeBoxTaps()
{
    QFETCH(int, exercise);
    QFETCH(QString, tapped);
    QFETCH(QString, box);
    QFETCH(Corner, corner);
    QFETCH(bool, byFinger);
    QFETCH(bool, ticks);

    QWidget *w = startWindow(m_menu, exercise);
    QVERIFY(w);
    QWidget *target = control(w, tapped);
    auto *check = control<QCheckBox>(w, box);
    QVERIFY(!check->isChecked());
    QSignalSpy toggled(check, &QCheckBox::toggled);
    const QPoint at = pointAt(target, corner);
    if (byFinger)
        tap(target, at);
    else
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    QCOMPARE(check->isChecked(), ticks);
    QCOMPARE(toggled.count(), ticks ? 1 : 0);
    if (exercise == 0) {
        const QString opened = QStringLiteral("Exercice%1").arg(box.mid(6));
        QCOMPARE(visibleWindow(opened), ticks);
        QCOMPARE(check->isEnabled(), !ticks);
    }
}

void TouchTest::heldControlShowsItsTooltip_data()
{
    QTest::addColumn<int>("exercise"); // 0: the menu, -1: the report
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("next"); // a control tapped afterwards, which acts as ever

    const QString colourTip = QStringLiteral("Clique gauche en maintenant appuyé et déplacement vers l'arbre "
                                             "généalogique");
    // clang-format off
    QTest::newRow("the ladybird")         << 0            << "Image2"     << "Cliquez sur moi !" << "chkExo1";
    QTest::newRow("exercise 10's button") << 10           << "cmd1"       << "Clique ici"        << "cmd2";
    QTest::newRow("exercise 19's colour") << 19           << "couleur(0)" << colourTip           << "imgValidation";
    QTest::newRow("exercise 15's list")   << 15           << "Combo1"     << "allèle 1"          << "";
    QTest::newRow("the report's printer") << reportWindow << "cmdPrint"   << "Imprimer"          << "";
    // clang-format on
}

// The tip shows while the finger stays and goes when it is lifted; the held control does
// nothing more: no click, no drag.
void TouchTest::heldControlShowsItsTooltip()
{
    QFETCH(int, exercise);
    QFETCH(QString, held);
    QFETCH(QString, tip);
    QFETCH(QString, next);

    QWidget *w = startWindow(m_menu, exercise);
    QVERIFY(w);
    QWidget *target = control(w, held);
    QCOMPARE(target->toolTip(), tip);
    QVERIFY(!QToolTip::isVisible());
    const bool clickable = target->metaObject()->indexOfSignal("clicked()") >= 0;
    QSignalSpy clicked(clickable ? target : m_menu.data(), clickable ? SIGNAL(clicked()) : SIGNAL(destroyed()));
    const QPoint middle = target->rect().center();

    fingerDown(target, middle);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), holdWait);
    QCOMPARE(QToolTip::text(), tip);
    QVERIFY(!DragDrop::anyDragUnderWay());
    fingerMove(target, middle + QPoint(1, 2));
    QVERIFY(QToolTip::isVisible());
    fingerUp(target, middle + QPoint(1, 2));
    QTRY_VERIFY(!QToolTip::isVisible());
    settle();
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!visibleWindow(QStringLiteral("frmAuteur")));
    QVERIFY(!DragDrop::anyDragUnderWay());
    if (exercise == reportWindow)
        QVERIFY(visibleWindow(QStringLiteral("frmBilan")));
    if (next.isEmpty())
        return;
    // Nothing is left pressed: the next tap, elsewhere, goes where it lands.
    QWidget *other = control(w, next);
    QSignalSpy otherClicked(other, SIGNAL(clicked()));
    tap(other, other->rect().center());
    settle();
    QCOMPARE(otherClicked.count(), 1);
}

void TouchTest::tapOnEditableListText_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("byFinger");
    QTest::addColumn<bool>("opens");

    QTest::newRow("exercise 17, by finger") << 17 << "cb1" << true << true;
    QTest::newRow("exercise 10, by finger") << 10 << "cb2" << true << true;
    QTest::newRow("exercise 17, by mouse") << 17 << "cb1" << false << false; // the mouse types there
}

void TouchTest::tapOnEditableListText()
{
    QFETCH(int, exercise);
    QFETCH(QString, list);
    QFETCH(bool, byFinger);
    QFETCH(bool, opens);

    ExerciseWindow *w = openExercise(m_menu, exercise);
    QVERIFY(w);
    auto *combo = control<QComboBox>(w, list);
    QVERIFY(combo->isEditable());
    QLineEdit *text = combo->lineEdit();
    const QPoint middle = text->rect().center();
    if (byFinger)
        tap(text, middle);
    else
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, middle);
    if (opens) {
        QTRY_VERIFY(combo->view()->isVisible());
        // A tap on an item picks it, as a click does.
        QAbstractItemView *view = combo->view();
        const QModelIndex second = view->model()->index(1, 0);
        tap(view->viewport(), view->visualRect(second).center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(combo->currentText(), combo->itemText(1));
    } else {
        settle();
        QVERIFY(!combo->view()->isVisible());
        QVERIFY(text->hasFocus());
    }
}

void TouchTest::swipedDropDownScrolls_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("list");

    QTest::newRow("exercise 5's counts") << 5 << "cb3";
    QTest::newRow("exercise 16's counts") << 16 << "Combo2";
}

// The finger opens the list, swipes its items up and the list follows; nothing is picked
// until an item is tapped.
void TouchTest::swipedDropDownScrolls()
{
    QFETCH(int, exercise);
    QFETCH(QString, list);

    ExerciseWindow *w = openExercise(m_menu, exercise);
    QVERIFY(w);
    auto *combo = control<QComboBox>(w, list);
    QSignalSpy picked(combo, SIGNAL(picked()));
    tap(combo, combo->rect().center());
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    QScrollBar *bar = view->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QWidget *items = view->viewport();
    const QRect r = items->rect();
    swipe(items, QPoint(r.center().x(), r.bottom() - 4), QPoint(r.center().x(), r.top() + 4));
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, holdWait);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(picked.count(), 0);
    QCOMPARE(combo->currentIndex(), -1);

    // Once it comes to rest the list shows later items; tapping one picks it.
    QVERIFY(QScroller::hasScroller(items));
    QTRY_VERIFY_WITH_TIMEOUT(QScroller::scroller(items)->state() == QScroller::Inactive, holdWait);
    QVERIFY(view->indexAt(QPoint(r.center().x(), 4)).row() > 0);
    const QModelIndex shown = view->indexAt(r.center());
    tap(items, view->visualRect(shown).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(combo->currentIndex(), shown.row());
}

// A list opens on the item picked last, far down: the finger's tap picks the item it lands on.
void TouchTest::tapPicksTheItemUnderTheFinger()
{
    ExerciseWindow *w = openExercise(m_menu, 16);
    QVERIFY(w);
    auto *combo = control<QComboBox>(w, QStringLiteral("Combo2"));
    pick(combo, QStringLiteral("40 chromosomes"));
    QTRY_VERIFY(!combo->view()->isVisible());
    tap(combo, combo->rect().center());
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex above = view->model()->index(combo->currentIndex() - 1, 0);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(above).center()));
    tap(view->viewport(), view->visualRect(above).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("39 chromosomes"));
}

void TouchTest::doubleTapOnAbandon_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QPoint>("secondTap"); // from the first, in pixels

    QTest::newRow("on the same point") << 7 << QPoint(0, 0);
    QTest::newRow("10 px to the right") << 7 << QPoint(10, 0);
    QTest::newRow("10 px lower") << 8 << QPoint(0, 10);
    QTest::newRow("8 px aslant") << 9 << QPoint(-4, 4);
}

// Over exercises 7 to 10 the menu's ladybird lies under Abandon: the double tap's first tap
// closes the exercise, its second lands on the ladybird, a few pixels off as fingers land,
// and opens nothing.
void TouchTest::doubleTapOnAbandon()
{
    QFETCH(int, exercise);
    QFETCH(QPoint, secondTap);
    QVERIFY(secondTap.manhattanLength() <= QGuiApplication::styleHints()->touchDoubleTapDistance());

    QPointer<ExerciseWindow> w = openExercise(m_menu, exercise);
    QVERIFY(w);
    QWidget *abandon = control(w, QStringLiteral("imgAbandon"));
    const QPoint first = abandon->mapToGlobal(abandon->rect().center());
    tap(abandon, abandon->rect().center());
    settle();
    QVERIFY(!w);
    QWidget *beneath = m_menu->childAt(m_menu->mapFromGlobal(first + secondTap));
    QVERIFY(beneath);
    QCOMPARE(beneath->objectName(), QStringLiteral("Image2"));
    tap(beneath, beneath->mapFromGlobal(first + secondTap));
    settle();
    QVERIFY(!visibleWindow(QStringLiteral("frmAuteur")));
    QVERIFY(control<QCheckBox>(m_menu, QStringLiteral("chkExo%1").arg(exercise))->isEnabled());
}

HELIXOR_TEST_MAIN(TouchTest)
#include "tst_touch.moc"
