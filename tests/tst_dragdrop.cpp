// Drag and drop inside a window as the exercises rely on it: a left press starts the drag,
// the image follows the pointer, the release point decides the drop, every other end does
// nothing, buttons under a release are never clicked, other buttons reach the window, and
// nothing is left behind.
#include "testsupport.h"

#include "controls/dragdrop.h"
#include "controls/inputs.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/windows.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolTip>
#include <memory>

using namespace TestSupport;

namespace {

const QString iconPath = QStringLiteral(":/assets/frmAccueil/coccinelle.svg");

// A window that counts the presses that reach it.
class BenchWindow : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// Two sources (1 with an icon, 2 with an outline), two targets (1 and 2) with a shape in
// front of target 1, a panel clipping target 3, a button over target 2 and a picture button.
struct Bench
{
    std::unique_ptr<BenchWindow> window {new BenchWindow};
    DragDrop *dnd = nullptr;
    Picture *source1 = nullptr, *source2 = nullptr;
    Picture *target1 = nullptr, *target2 = nullptr, *target3 = nullptr;
    Shape *inFront = nullptr;
    PushButton *button = nullptr;
    Picture *pictureButton = nullptr;

    Bench()
    {
        window->setObjectName(QStringLiteral("bench"));
        window->resize(800, 600);
        setBackground(window.get(), Qt::white);
        source1 = new Picture(window.get(), {.name = "source(1)", .source = iconPath, .box = {600, 600, 1500, 600}});
        source2 = new Picture(window.get(), {.name = "source(2)", .source = iconPath, .box = {600, 1800, 300, 1200}});
        target1 = new Picture(window.get(), {.name = "target(1)", .box = {4500, 600, 1500, 1500}});
        inFront = new Shape(
                window.get(),
                {.name = "inFront", .kind = ShapeKind::Oval, .box = {4800, 900, 900, 900}, .fill = Qt::white});
        target2 = new Picture(window.get(), {.name = "target(2)", .box = {4500, 3000, 1500, 1500}});
        button = new PushButton(
                window.get(), {.name = "button", .caption = QStringLiteral("Effacer"), .box = {4800, 3300, 900, 375}});
        pictureButton =
                new Picture(window.get(), {.name = "pictureButton", .source = iconPath, .box = {7500, 600, 1500, 600}});
        auto *panel = new QWidget(window.get());
        panel->setGeometry(500, 300, 100, 100);
        target3 = new Picture(
                panel, {.name = "target(3)", .box = {750, 750, 3000, 3000}}); // only its upper left quarter shows
        dnd = new DragDrop(window.get());
        dnd->addSource(source1, 1, {iconPath, {32, 32}});
        dnd->addSource(source2, 2);
        dnd->addTarget(target1, 1);
        dnd->addTarget(target2, 2);
        dnd->addTarget(target3, 3);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QPoint at(QWidget *w, QPoint p) const { return w->mapTo(window.get(), p); }
    // A press on a source, and moves to a point of the window.
    void pressAndMove(QWidget *source, QPoint inWindow)
    {
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, source->rect().center());
        QTest::mouseMove(source, source->mapFrom(window.get(), inWindow));
    }
    void release(QWidget *source, QPoint inWindow)
    {
        QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, source->mapFrom(window.get(), inWindow));
    }
};

// Nothing of a drag is left: no image, no grab, no filter eating the program's clicks.
void verifyNothingLeft(Bench &b)
{
    QVERIFY(!b.dnd->isDragging());
    QVERIFY(!DragDrop::anyDragUnderWay());
    QVERIFY(!b.dnd->dragImage());
    QVERIFY(!QWidget::mouseGrabber());
    const auto images = b.window->findChildren<QWidget *>(QStringLiteral("dragImage"));
    for (QWidget *image : images)
        QVERIFY(!image->isVisible());
    QSignalSpy clicked(b.button, &QPushButton::clicked);
    click(b.button);
    QCOMPARE(clicked.count(), 1);
}

} // namespace

class DragDropTest : public QObject
{
    Q_OBJECT
private slots:
    void releasePointDecidesTheDrop_data();
    void releasePointDecidesTheDrop();
    void dropThroughTheWindowSystem();
    void dragImageFollowsThePointer();
    void dragEndsWithNoEffect_data();
    void dragEndsWithNoEffect();
    void releaseOverAButtonNeverClicksIt();
    void otherButtonsReachTheWindowsHandler_data();
    void otherButtonsReachTheWindowsHandler();
    void disabledSourceDoesNothing_data();
    void disabledSourceDoesNothing();
    void noDropFromOtherPrograms();
    void keysDuringADragDoNothing();
    void releaseOverAnotherWindow();
    void doubleClicksAroundADrag();
    void secondButtonDuringADrag_data();
    void secondButtonDuringADrag();
    void fastMoves_data();
    void fastMoves();
    void pressesUnderAnotherButton();
    void assistiveTechnologyTakesAndDrops_data();
    void assistiveTechnologyTakesAndDrops();
};

void DragDropTest::releasePointDecidesTheDrop_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("over"); // the control under the release
    QTest::addColumn<QPoint>("point"); // in its coordinates
    QTest::addColumn<int>("target");   // 0: no drop

    QTest::newRow("icon on target 1") << "source(1)"
                                      << "target(1)" << QPoint(10, 10) << 1;
    QTest::newRow("outline on target 2") << "source(2)"
                                         << "target(2)" << QPoint(5, 90) << 2;
    QTest::newRow("on the shape in front of target 1") << "source(1)"
                                                       << "inFront" << QPoint(30, 30) << 1;
    QTest::newRow("on the button over target 2") << "source(2)"
                                                 << "button" << QPoint(10, 10) << 2;
    QTest::newRow("last pixel of target 1") << "source(1)"
                                            << "target(1)" << QPoint(99, 99) << 1;
    QTest::newRow("just past target 1") << "source(1)"
                                        << "target(1)" << QPoint(100, 50) << 0;
    QTest::newRow("shown part of target 3") << "source(1)"
                                            << "target(3)" << QPoint(40, 40) << 3;
    QTest::newRow("part of target 3 cut by its panel") << "source(1)"
                                                       << "target(3)" << QPoint(60, 40) << 0;
    QTest::newRow("on the window") << "source(1)"
                                   << "bench" << QPoint(300, 500) << 0;
    QTest::newRow("on the other source") << "source(1)"
                                         << "source(2)" << QPoint(5, 5) << 0;
    QTest::newRow("on itself") << "source(2)"
                               << "source(2)" << QPoint(5, 5) << 0;
    QTest::newRow("outside the window") << "source(1)"
                                        << "bench" << QPoint(900, 700) << 0;
}

void DragDropTest::releasePointDecidesTheDrop()
{
    QFETCH(QString, source);
    QFETCH(QString, over);
    QFETCH(QPoint, point);
    QFETCH(int, target);
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    auto *dragged = control(b.window.get(), source);
    auto *under = over == b.window->objectName() ? b.window.get() : control(b.window.get(), over);
    const QRect sourceBox = dragged->geometry();
    drag(dragged, under, point);
    QCOMPARE(drops.count(), target ? 1 : 0);
    if (target) {
        QCOMPARE(drops[0][0].toInt(), target);
        QCOMPARE(drops[0][1].value<QWidget *>(), dragged);
        QCOMPARE(drops[0][2].toInt(), source == QLatin1String("source(1)") ? 1 : 2);
    }
    QCOMPARE(dragged->geometry(), sourceBox); // the source stays where it is
    verifyNothingLeft(b);
}

// The pointer as the window system drives it: the release reaches the pressed control.
void DragDropTest::dropThroughTheWindowSystem()
{
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    QWindow *w = b.window->windowHandle();
    const QPoint from = b.at(b.source2, b.source2->rect().center());
    const QPoint to = b.at(b.target1, {50, 50});
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(b.dnd->isDragging());
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(drops.count(), 1);
    QCOMPARE(drops[0][0].toInt(), 1);
    QCOMPARE(drops[0][2].toInt(), 2);
    verifyNothingLeft(b);
}

void DragDropTest::dragImageFollowsThePointer()
{
    Bench b;
    // The icon, centred on the pointer, over everything.
    b.pressAndMove(b.source1, {300, 250});
    QWidget *image = b.dnd->dragImage();
    QVERIFY(image && image->isVisible());
    QCOMPARE(image->geometry(), QRect(300 - 16, 250 - 16, 32, 32));
    QCOMPARE(b.window->children().last(), image);
    QVERIFY(image->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseMove(b.source1, b.source1->mapFrom(b.window.get(), QPoint(320, 260)));
    QCOMPARE(image->pos(), QPoint(320 - 16, 260 - 16));
    b.release(b.source1, {320, 260});
    QVERIFY(!b.dnd->dragImage());

    // The outline of the source's box, held where the press caught it.
    const QRect box = b.source2->geometry();
    b.pressAndMove(b.source2, box.center() + QPoint(200, 30));
    image = b.dnd->dragImage();
    QVERIFY(image && image->isVisible());
    QCOMPARE(image->geometry(), box.translated(200, 30));
    QCOMPARE(b.source2->geometry(), box);
    b.release(b.source2, box.center() + QPoint(200, 30));
    verifyNothingLeft(b);
}

void DragDropTest::dragEndsWithNoEffect_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("window loses the focus") << "focus";
    QTest::newRow("source disabled") << "disabled";
    QTest::newRow("source hidden") << "hidden";
    QTest::newRow("release lost outside the program") << "lost";
}

void DragDropTest::dragEndsWithNoEffect()
{
    QFETCH(QString, end);
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    const QPoint over = b.at(b.target1, {50, 50});
    b.pressAndMove(b.source1, over);
    QVERIFY(b.dnd->isDragging());
    std::unique_ptr<QWidget> other;
    if (end == QLatin1String("Esc")) {
        QTest::keyClick(b.window.get(), Qt::Key_Escape);
    } else if (end == QLatin1String("focus")) {
        other.reset(new QWidget);
        other->setGeometry(0, 0, 100, 100);
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
    } else if (end == QLatin1String("disabled")) {
        b.source1->setEnabled(false);
    } else if (end == QLatin1String("hidden")) {
        b.source1->hide();
    } else {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), b.window->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b.window.get(), &move);
    }
    QVERIFY(!b.dnd->isDragging());
    // The release that follows, over the target, drops nothing.
    b.release(b.source1, over);
    QCOMPARE(drops.count(), 0);
    other.reset();
    b.source1->setEnabled(true);
    b.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.window.get()));
    verifyNothingLeft(b);
}

void DragDropTest::releaseOverAButtonNeverClicksIt()
{
    Bench b;
    QSignalSpy pushed(b.button, &QPushButton::clicked);
    QSignalSpy pictureClicked(b.pictureButton, &Picture::clicked);
    QSignalSpy picturePressed(b.pictureButton, &Picture::mousePressed);
    QSignalSpy sourceClicked(b.source1, &Picture::clicked);
    // Released over them, and the release sent to them as a test may send it.
    for (QWidget *under : {static_cast<QWidget *>(b.button), static_cast<QWidget *>(b.pictureButton)}) {
        drag(b.source1, under);
        b.pressAndMove(b.source1, b.at(under, under->rect().center()));
        QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, under->rect().center());
        QTest::mousePress(b.source1, Qt::LeftButton);
        QTest::mouseClick(under, Qt::LeftButton); // a click of both halves during a drag
        QTest::mouseRelease(b.source1, Qt::LeftButton);
    }
    QCOMPARE(pushed.count(), 0);
    QCOMPARE(pictureClicked.count(), 0);
    QCOMPARE(picturePressed.count(), 0);
    QCOMPARE(sourceClicked.count(), 0);
    verifyNothingLeft(b);
}

void DragDropTest::otherButtonsReachTheWindowsHandler_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
    QTest::newRow("back") << Qt::BackButton;
}

void DragDropTest::otherButtonsReachTheWindowsHandler()
{
    QFETCH(Qt::MouseButton, button);
    Bench b;
    QSignalSpy pressed(b.dnd, &DragDrop::sourcePressed);
    QTest::mouseClick(b.source2, button);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed[0][0].toInt(), 2);
    QCOMPARE(pressed[0][1].value<Qt::MouseButton>(), button);
    QVERIFY(!b.dnd->isDragging());
    // During a drag another button does nothing.
    b.pressAndMove(b.source1, b.at(b.target2, {50, 50}));
    QTest::mouseClick(b.source1, button);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(b.dnd->isDragging());
    b.release(b.source1, b.at(b.target2, {50, 50}));
    QCOMPARE(b.window->presses, 0);
    verifyNothingLeft(b);
}

void DragDropTest::disabledSourceDoesNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// A press on a disabled control goes on to its window: here it must go nowhere.
void DragDropTest::disabledSourceDoesNothing()
{
    QFETCH(Qt::MouseButton, button);
    Bench b;
    QSignalSpy pressed(b.dnd, &DragDrop::sourcePressed);
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    b.source1->setEnabled(false);
    QTest::mousePress(b.source1, button, Qt::NoModifier, b.source1->rect().center());
    QVERIFY(!b.dnd->isDragging());
    QTest::mouseMove(b.source1, b.source1->mapFrom(b.window.get(), b.at(b.target1, {50, 50})));
    QTest::mouseRelease(b.source1, button, Qt::NoModifier,
                        b.source1->mapFrom(b.window.get(), b.at(b.target1, {50, 50})));
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(drops.count(), 0);
    QCOMPARE(b.window->presses, 0);
    // Through the window system too.
    QTest::mouseClick(b.window->windowHandle(), button, Qt::NoModifier, b.at(b.source1, {5, 5}));
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(b.window->presses, 0);
    b.source1->setEnabled(true);
    verifyNothingLeft(b);
}

void DragDropTest::noDropFromOtherPrograms()
{
    Bench b;
    QVERIFY(!b.window->acceptDrops());
    const auto all = b.window->findChildren<QWidget *>();
    for (QWidget *w : all)
        QVERIFY2(!w->acceptDrops(), qPrintable(w->objectName()));
    b.pressAndMove(b.source1, {300, 300});
    const auto during = b.window->findChildren<QWidget *>();
    for (QWidget *w : during)
        QVERIFY2(!w->acceptDrops(), qPrintable(w->objectName()));
    b.release(b.source1, {300, 300});
}

// A pupil hammering the keyboard while dragging: the drag goes on, nothing is typed, no
// button is pressed, no shortcut fires, no tooltip shows; the drop still lands; Esc alone
// ends a drag.
void DragDropTest::keysDuringADragDoNothing()
{
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    QSignalSpy pushed(b.button, &QPushButton::clicked);
    auto *field = new TextField(b.window.get(), {.name = "field", .box = {300 * 15, 500 * 15, 1500, 360}});
    field->show();
    QShortcut shortcut(QKeySequence(QStringLiteral("Alt+E")), b.window.get());
    QSignalSpy fired(&shortcut, &QShortcut::activated);
    QWindow *w = b.window->windowHandle();
    const QPoint over = b.at(b.target1, {50, 50});

    b.button->setFocus();
    b.pressAndMove(b.source1, over);
    QTest::keyClick(b.button, Qt::Key_Space);
    QTest::keyClick(w, Qt::Key_Space);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b.button);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("masculin"));
    for (char key : {'a', 'b', 'c'})
        QTest::keyClick(w, key);
    QTest::keyClick(w, Qt::Key_F4);
    QTest::keyClick(w, Qt::Key_Down, Qt::AltModifier);
    // Nor does a tooltip show over the drag image.
    b.button->setToolTip(QStringLiteral("Vide les places"));
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), b.button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(b.button, &hover);
    QVERIFY(!QToolTip::isVisible());
    QVERIFY(b.dnd->isDragging());
    b.release(b.source1, over);
    QCOMPARE(drops.count(), 1);
    QCOMPARE(field->text(), QString());
    QCOMPARE(pushed.count(), 0);
    QCOMPARE(fired.count(), 0);

    // Esc, sent as the window system sends it, ends the next drag.
    b.pressAndMove(b.source2, over);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!b.dnd->isDragging());
    b.release(b.source2, over);
    QCOMPARE(drops.count(), 1);

    // Once the drag is over, the keyboard works again.
    QTest::keyClicks(field, QStringLiteral("abc"));
    QCOMPARE(field->text(), QStringLiteral("abc"));
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(fired.count(), 1);
    QApplication::sendEvent(b.button, &hover);
    QVERIFY(QToolTip::isVisible());
    QToolTip::hideText();

    // A key held since before a drag is let go as usual: the button does not stay down.
    b.button->setFocus();
    QTest::keyPress(b.button, Qt::Key_Space);
    QVERIFY(b.button->isDown());
    b.pressAndMove(b.source1, over);
    QTest::keyRelease(b.button, Qt::Key_Space);
    QVERIFY(!b.button->isDown());
    b.release(b.source1, over);
    QCOMPARE(drops.count(), 2);
    QCOMPARE(pushed.count(), 1); // the click of the key pressed before the drag
    verifyNothingLeft(b);
}

// A window of the program lying over a target, such as an open list's drop-down, that
// receives the release: the pointer is over that window, not over the target.
void DragDropTest::releaseOverAnotherWindow()
{
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    const QPoint over = b.at(b.target1, {50, 50});
    b.pressAndMove(b.source1, over);
    QWidget dropDown(nullptr, Qt::Popup); // not shown: showing it would end the drag here
    dropDown.setGeometry(QRect(b.window->mapToGlobal(over) - QPoint(20, 20), QSize(80, 60)));
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(20, 20), b.window->mapToGlobal(QPointF(over)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dropDown, &up);
    QCOMPARE(drops.count(), 0);
    verifyNothingLeft(b);
}

// Double clicks as the window system makes them (press, release, press, double click,
// release): on a source, two short drags that drop nothing; on a target just dropped on,
// nothing; a double click's second press that is carried away drags as a press does.
void DragDropTest::doubleClicksAroundADrag()
{
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    QSignalSpy pressed(b.dnd, &DragDrop::sourcePressed);
    QSignalSpy pushed(b.button, &QPushButton::clicked);
    QWindow *w = b.window->windowHandle();
    const QPoint onSource1 = b.at(b.source1, b.source1->rect().center());
    const QPoint onSource2 = b.at(b.source2, b.source2->rect().center());
    const QPoint onTarget1 = b.at(b.target1, {50, 50});
    const QPoint onTarget2 = b.at(b.target2, {10, 10});

    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, onSource2);
    QVERIFY(!b.dnd->isDragging());
    QCOMPARE(drops.count(), 0);

    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, onSource2);
    QTest::mouseMove(w, onTarget1);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, onTarget1);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, onTarget1);
    QCOMPARE(drops.count(), 1);

    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, onSource1);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, onSource1); // within the double-click time
    QVERIFY(b.dnd->isDragging());
    QTest::mouseMove(w, onTarget2);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, onTarget2);
    QCOMPARE(drops.count(), 2);
    QCOMPARE(drops[1][0].toInt(), 2);
    QCOMPARE(drops[1][2].toInt(), 1);

    // A right double click shows, and shows again: it never starts a drag.
    QTest::mouseDClick(w, Qt::RightButton, Qt::NoModifier, onSource2);
    QVERIFY(pressed.count() >= 2);
    QVERIFY(!b.dnd->isDragging());
    QCOMPARE(drops.count(), 2);
    QCOMPARE(pushed.count(), 0);
    QCOMPARE(b.window->presses, 0);
    verifyNothingLeft(b);
}

void DragDropTest::secondButtonDuringADrag_data()
{
    QTest::addColumn<QString>("steps"); // L/R: left/right; ^ press, v release; > move to the target
    QTest::addColumn<int>("drops");
    QTest::addColumn<int>("otherPresses"); // presses with the right button heard by the window

    QTest::newRow("right clicked mid-drag") << "L^ > R^ Rv Lv" << 1 << 0;
    QTest::newRow("right still held at the release") << "L^ > R^ Lv Rv" << 1 << 0;
    QTest::newRow("right held before the left press") << "R^ L^ > Rv Lv" << 1 << 1;
    QTest::newRow("right released over a button") << "L^ R^ > Rv Lv" << 1 << 0;
    QTest::newRow("middle and right mid-drag") << "L^ > M^ R^ Mv Rv Lv" << 1 << 0;
}

// Another button pressed during a drag changes nothing: the left button's release alone
// decides the drop, and no button or window hears the other button.
void DragDropTest::secondButtonDuringADrag()
{
    QFETCH(QString, steps);
    QFETCH(int, drops);
    QFETCH(int, otherPresses);
    Bench b;
    QSignalSpy dropped(b.dnd, &DragDrop::dropped);
    QSignalSpy pressed(b.dnd, &DragDrop::sourcePressed);
    QSignalSpy pushed(b.button, &QPushButton::clicked);
    QWindow *w = b.window->windowHandle();
    QPoint at = b.at(b.source1, b.source1->rect().center());
    const QPoint over = b.at(b.button, {10, 10}); // the button lies over target 2
    const QStringList list = steps.split(QLatin1Char(' '));
    for (const QString &step : list) {
        if (step == QLatin1String(">")) {
            at = over;
            QTest::mouseMove(w, at);
            continue;
        }
        const Qt::MouseButton button = step[0] == QLatin1Char('L') ? Qt::LeftButton
                : step[0] == QLatin1Char('R')                      ? Qt::RightButton
                                                                   : Qt::MiddleButton;
        if (step[1] == QLatin1Char('^'))
            QTest::mousePress(w, button, Qt::NoModifier, at);
        else
            QTest::mouseRelease(w, button, Qt::NoModifier, at);
    }
    QCOMPARE(dropped.count(), drops);
    if (drops)
        QCOMPARE(dropped[0][0].toInt(), 2);
    QCOMPARE(pressed.count(), otherPresses);
    QCOMPARE(pushed.count(), 0);
    QCOMPARE(b.window->presses, 0);
    verifyNothingLeft(b);
}

void DragDropTest::fastMoves_data()
{
    QTest::addColumn<QList<QPoint>>("moves"); // in the window, before the release
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("target"); // 0: no drop

    const QPoint onTarget1(4500 / 15 + 50, 600 / 15 + 50);
    // clang-format off
    QTest::newRow("released at once on a target") << QList<QPoint>{} << onTarget1 << 1;
    QTest::newRow("one long jump") << QList<QPoint>{onTarget1} << onTarget1 << 1;
    QTest::newRow("out of the window and back") << QList<QPoint>{{-40, -40}, {1500, 1200}, {790, 590}} << onTarget1 << 1;
    QTest::newRow("over a target, released out of the window") << QList<QPoint>{onTarget1} << QPoint(-20, 300) << 0;
    QTest::newRow("zigzag over every target") << QList<QPoint>{onTarget1, {330, 230}, {520, 330}, onTarget1, {700, 80}} << QPoint(700, 80) << 0;
    // clang-format on
}

// However fast or far the pointer goes, only the place of the release counts.
void DragDropTest::fastMoves()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(QPoint, release);
    QFETCH(int, target);
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    QWindow *w = b.window->windowHandle();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, b.at(b.source2, {5, 5}));
    for (const QPoint &p : std::as_const(moves)) {
        QMouseEvent move(QEvent::MouseMove, b.source2->mapFrom(b.window.get(), QPointF(p)),
                         b.window->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b.source2, &move); // the source has the mouse while its button is down
        QVERIFY(b.dnd->isDragging());
    }
    QMouseEvent up(QEvent::MouseButtonRelease, b.source2->mapFrom(b.window.get(), QPointF(release)),
                   b.window->mapToGlobal(QPointF(release)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.source2, &up);
    QCOMPARE(drops.count(), target ? 1 : 0);
    if (target)
        QCOMPARE(drops[0][0].toInt(), target);
    // The window system's view of the buttons: nothing held any more.
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, release);
    verifyNothingLeft(b);
}

// A button held since a press on a source keeps the mouse there: a left press elsewhere,
// on another source or a picture button, reaches that source and must drag nothing.
void DragDropTest::pressesUnderAnotherButton()
{
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    QSignalSpy pressed(b.dnd, &DragDrop::sourcePressed);
    QSignalSpy pictureClicked(b.pictureButton, &Picture::clicked);
    QWindow *w = b.window->windowHandle();
    const QPoint onSource1 = b.at(b.source1, b.source1->rect().center());
    const QPoint onSource2 = b.at(b.source2, b.source2->rect().center());
    const QPoint onTarget1 = b.at(b.target1, {50, 50});
    const QPoint onPicture = b.at(b.pictureButton, {10, 10});

    for (const QPoint &second : {onSource2, onPicture, onSource1}) {
        QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, onSource1);
        QTest::mouseMove(w, second);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, second);
        QCOMPARE(b.dnd->isDragging(), second == onSource1); // over the held source, it drags
        QTest::mouseMove(w, onTarget1);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, onTarget1);
        QTest::mouseRelease(w, Qt::RightButton, Qt::NoModifier, onTarget1);
        QTest::lastMouseTimestamp += 1000; // no double clicks between rounds
    }
    QCOMPARE(drops.count(), 1);
    QCOMPARE(drops[0][2].toInt(), 1);
    QCOMPARE(pressed.count(), 3); // the right presses, on source 1
    QCOMPARE(pictureClicked.count(), 0);
    QCOMPARE(b.window->presses, 0);
    verifyNothingLeft(b);
}

// What a screen reader does by the actions: "take" on a source, then "drop" on a target, is the
// mouse drop; any other sequence drops nothing, and leaves no drag behind.
void DragDropTest::assistiveTechnologyTakesAndDrops_data()
{
    QTest::addColumn<QStringList>("steps"); // "take N", "drop N", "disable source N", "hide target N", "Esc"
    QTest::addColumn<int>("droppedOn");     // 0: no drop
    QTest::addColumn<int>("sourceIndex");
    // clang-format off
    QTest::newRow("take 1, drop on 2")        << QStringList{"take 1", "drop 2"}                      << 2 << 1;
    QTest::newRow("take 2, drop on 3")        << QStringList{"take 2", "drop 3"}                      << 3 << 2;
    QTest::newRow("a take while carrying"  ) << QStringList{"take 1", "take 2", "drop 1"}            << 1 << 1;
    QTest::newRow("drop with nothing taken")  << QStringList{"drop 1"}                                << 0 << 0;
    QTest::newRow("Esc lets go")              << QStringList{"take 1", "Esc", "drop 1"}               << 0 << 0;
    QTest::newRow("disabled source")          << QStringList{"disable source 1", "take 1", "drop 1"}  << 0 << 0;
    QTest::newRow("hidden target")            << QStringList{"take 1", "hide target 2", "drop 2"}     << 0 << 0;
    // clang-format on
}

void DragDropTest::assistiveTechnologyTakesAndDrops()
{
    QFETCH(QStringList, steps);
    QFETCH(int, droppedOn);
    QFETCH(int, sourceIndex);
    Bench b;
    QSignalSpy drops(b.dnd, &DragDrop::dropped);
    const QList<Picture *> sources {b.source1, b.source2};
    const QList<Picture *> targets {b.target1, b.target2, b.target3};
    for (const QString &step : std::as_const(steps)) {
        const int n = step.back().digitValue();
        if (step == u"Esc") {
            QTest::keyClick(b.window.get(), Qt::Key_Escape);
        } else if (step.startsWith(u"disable source")) {
            sources[n - 1]->setEnabled(false);
        } else if (step.startsWith(u"hide target")) {
            targets[n - 1]->hide();
        } else {
            QWidget *control = step.startsWith(u"take") ? sources[n - 1] : targets[n - 1];
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
            QVERIFY(node && node->actionInterface());
            const QString action = step.section(u' ', 0, 0);
            QVERIFY(node->actionInterface()->actionNames().contains(action));
            node->actionInterface()->doAction(action);
        }
    }
    QCOMPARE(drops.size(), droppedOn ? 1 : 0);
    if (droppedOn) {
        QCOMPARE(drops.at(0).at(0).toInt(), droppedOn);
        QCOMPARE(drops.at(0).at(2).toInt(), sourceIndex);
        QCOMPARE(drops.at(0).at(1).value<QWidget *>(), sources[sourceIndex - 1]);
    }
    if (b.dnd->isDragging())
        QTest::keyClick(b.window.get(), Qt::Key_Escape);
    QVERIFY(!DragDrop::anyDragUnderWay());
}

HELIXOR_TEST_MAIN(DragDropTest)
#include "tst_dragdrop.moc"
