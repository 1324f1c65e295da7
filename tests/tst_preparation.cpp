// The exercises made ready while the menu is read must open exactly as they would have without
// it: the same pixels, whether the pupil ticks an exercise once it is ready, right after its
// images began to be made on another core, or before its turn, on a screen of the design's size
// and on a magnified one, and after the menu went to a screen of another size. They are made
// ready at the zoom they open at: that of the menu's screen, again when it changes.
#include "testsupport.h"

#include "controls/designwindow.h"
#include "controls/focusmark.h"
#include "controls/fonts.h"
#include "controls/preparation.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/exercisepreparation.h"
#include "shell/windowcatalog.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// How a child process opens the exercises, each in turn, before grabbing it.
const QString cold = u"cold"_s;         // no menu, nothing made ahead
const QString ready = u"ready"_s;       // the menu shown and read until every exercise is ready
const QString inFlight = u"inflight"_s; // made ready just before it is ticked
const QString early = u"early"_s;       // ticked before its turn, nothing made ready
const QString moved = u"moved"_s;       // ready, the menu moved to the second screen, ready again

// Two screens side by side, of the design's size and magnified.
const QByteArray twoScreens = R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false, "screens": [
 {"name": "A", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
 {"name": "B", "x": 1024, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Runs the event loop, as the program does while the pupil reads, until `done` or `ms` have
// passed. (QTest::qWaitFor sleeps between its turns of the loop, where the work done in
// idle steps would go a step per sleep.) The loop may turn once more after `done` held: only
// for a state that stays once reached.
bool runUntil(const std::function<bool()> &done, int ms)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// The exercise's window being made ready: built, never shown.
ExerciseWindow *beingReady()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *exercise = qobject_cast<ExerciseWindow *>(w); exercise && !w->isVisible())
            return exercise;
    return nullptr;
}

// The menu, its exercises made ready a step at a time by the test (none run by themselves).
DesignWindow *menuPreparedByHand(IdleSteps *&steps)
{
    auto *menu = qobject_cast<DesignWindow *>(WindowCatalog::create(u"frmAccueil"_s));
    steps = menu ? menu->findChild<IdleSteps *>() : nullptr;
    if (steps)
        steps->setHeld(true);
    return menu;
}

// Ticks the entry of exercise N with the keyboard, as the pupil (or a screen reader) does
// wherever the keyboard is, and returns its window.
ExerciseWindow *tick(QWidget *menu, int n)
{
    auto *box = menu->findChild<QCheckBox *>(ExerciseRegistry::entry(n).checkName);
    if (!box)
        return nullptr;
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    return qobject_cast<ExerciseWindow *>(TestSupport::window(ExerciseRegistry::entry(n).windowName));
}

QImage grab(QWidget *window)
{
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    // The mark of the keyboard's focus that the tick by Space brings is no part of what is made ready.
    if (QWidget *mark = FocusMark::shownMark(window))
        mark->hide();
    const QImage image = window->grab().toImage();
    delete window;
    TestSupport::settle();
    return image;
}

// Opened without a menu, on that screen.
QImage grabOpened(int n, QScreen *screen)
{
    auto *window = qobject_cast<DesignWindow *>(WindowCatalog::create(ExerciseRegistry::entry(n).windowName));
    if (!window)
        return {};
    window->setScreen(screen);
    window->fitToScreen();
    WindowCatalog::show(window);
    return grab(window);
}

// The child: opens every exercise the given way and writes what it showed into `dir`; on two
// screens, on the second one.
int grabAll(const QString &how, const QString &dir)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *shownOn = screens.last();
    DesignWindow *menu = nullptr;
    IdleSteps *steps = nullptr;
    if (how != cold) {
        menu = menuPreparedByHand(steps);
        if (!steps)
            return 2;
        steps->setHeld(how == inFlight || how == early);
        menu->setScreen(screens.first());
        menu->fitToScreen();
        WindowCatalog::show(menu);
        if (!QTest::qWaitForWindowExposed(menu))
            return 2;
    }
    if ((how == ready || how == moved) && !runUntil(exercisesPrepared, 60000))
        return 3;
    if (how == moved) {
        menu->windowHandle()->setScreen(shownOn);
        if (exercisesPrepared() || !runUntil(exercisesPrepared, 60000))
            return 3;
    }
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!ExerciseRegistry::hasWindow(n))
            continue;
        if (how == inFlight)
            prepareExercise(n);
        const QImage image = menu ? grab(tick(menu, n)) : grabOpened(n, shownOn);
        if (!image.save(QDir(dir).filePath(u"%1.png"_s.arg(n))))
            return 4;
    }
    delete menu;
    return 0;
}

} // namespace

// Run in a child on two screens: the exercises are made ready for the menu's screen.
class ZoomFollowingTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void madeReadyAgainAtTheNewZoom();
    void madeReadyForTheMenusScreen();

private:
    // Runs the preparation's steps by hand to its end: every exercise is made ready, each in a
    // window on the menu's screen at the menu's zoom.
    void verifyMadeReadyFor(DesignWindow *menu, IdleSteps *steps);

    QList<QScreen *> m_screens;
};

void ZoomFollowingTest::init()
{
    m_screens = QGuiApplication::screens();
    QCOMPARE(m_screens.size(), 2);
}

void ZoomFollowingTest::verifyMadeReadyFor(DesignWindow *menu, IdleSteps *steps)
{
    QSet<int> seen, expected;
    for (int n = 1; n <= exerciseCount; ++n)
        if (ExerciseRegistry::hasWindow(n))
            expected.insert(n);
    for (int i = 0; i < 100000 && steps->runNext(); ++i) {
        if (ExerciseWindow *window = beingReady()) {
            QCOMPARE(window->screen(), menu->screen());
            QCOMPARE(window->zoom(), menu->zoom());
            seen.insert(window->number());
        }
    }
    QVERIFY(exercisesPrepared());
    QCOMPARE(seen, expected);
}

// Each case stops at its first failure, in a helper too.
#define VERIFY_MADE_READY_FOR(menu, steps)                                                                             \
    do {                                                                                                               \
        verifyMadeReadyFor(menu, steps);                                                                               \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

void ZoomFollowingTest::madeReadyAgainAtTheNewZoom()
{
    IdleSteps *steps = nullptr;
    DesignWindow *menu = menuPreparedByHand(steps);
    QVERIFY(steps);
    menu->setScreen(m_screens[0]);
    menu->fitToScreen();
    WindowCatalog::show(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    VERIFY_MADE_READY_FOR(menu, steps);
    QCOMPARE(menu->zoom(), 1.0);

    menu->windowHandle()->setScreen(m_screens[1]);
    QCOMPARE(menu->zoom(), 1080.0 / 768);
    QVERIFY(!exercisesPrepared()); // nothing is ready at the new zoom yet
    VERIFY_MADE_READY_FOR(menu, steps);

    // Ticked now, an exercise opens at the zoom it was made ready at.
    ExerciseWindow *window = tick(menu, 1);
    QVERIFY(window);
    QCOMPARE(window->screen(), m_screens[1]);
    QCOMPARE(window->zoom(), menu->zoom());
    delete window;
    delete menu;
    TestSupport::settle();
}

// The author's window, taken to the other screen, is the active window while the menu is read:
// the exercises are still made ready for the menu's screen, where they open when ticked.
void ZoomFollowingTest::madeReadyForTheMenusScreen()
{
    IdleSteps *steps = nullptr;
    DesignWindow *menu = menuPreparedByHand(steps);
    QVERIFY(steps);
    menu->setScreen(m_screens[1]);
    menu->fitToScreen();
    WindowCatalog::show(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    TestSupport::click(TestSupport::control(menu, u"Image2"_s));
    QWidget *author = TestSupport::window(u"frmAuteur"_s);
    QVERIFY(author);
    author->windowHandle()->setScreen(m_screens[0]);
    author->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), author);
    QCOMPARE(screenForNewWindow(), m_screens[0]);

    VERIFY_MADE_READY_FOR(menu, steps);
    QCOMPARE(menu->zoom(), 1080.0 / 768);
    ExerciseWindow *window = tick(menu, 2);
    QVERIFY(window);
    QCOMPARE(window->screen(), m_screens[1]);
    QCOMPARE(window->zoom(), menu->zoom());
    delete window;
    delete author;
    delete menu;
    TestSupport::settle();
}

namespace {

// A child process of this test with that screen configuration and that task.
bool runChild(const QString &platform, const QString &task, const QString &dir, const QStringList &arguments = {})
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, platform);
    env.insert(u"QT_ENABLE_HIGHDPI_SCALING"_s, u"1"_s);
    env.insert(u"HELIXOR_PREPARATION_CHILD"_s, task);
    env.insert(u"HELIXOR_PREPARATION_DIR"_s, dir);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(120000))
        return false;
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The offscreen platform with the configuration in that file of the tests, or with that text
// written into `dir`.
QString platformWith(const QString &screen, const QTemporaryDir &dir)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!screen.startsWith(u'{'))
        return platform.replace(u"screen.json"_s, screen);
    QFile file(dir.filePath(u"screens.json"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(screen.toUtf8()) < 0)
        return {};
    return u"offscreen:configfile="_s + file.fileName();
}

} // namespace

class PreparationTest : public QObject
{
    Q_OBJECT
private slots:
    void opensAsWithout_data();
    void opensAsWithout();
    void followsTheMenusZoom_data();
    void followsTheMenusZoom();
    void windowBeingReadyMayBeDeleted();
};

void PreparationTest::opensAsWithout_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("ways");
    const QStringList ways = {ready, inFlight, early};
    QTest::newRow("1024 × 768") << u"screen.json"_s << ways;
    QTest::newRow("1920 × 1080, zoomed") << u"screen-1920x1080.json"_s << ways;
    QTest::newRow("moved from 1024 × 768 to 1920 × 1080") << QString::fromUtf8(twoScreens) << QStringList {moved};
}

void PreparationTest::opensAsWithout()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, ways);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString platform = platformWith(screen, dir);
    QVERIFY(!platform.isEmpty());
    for (const QString &way : QStringList {cold} + ways) {
        QVERIFY(QDir(dir.path()).mkdir(way));
        QVERIFY2(runChild(platform, way, QDir(dir.path()).filePath(way)), qPrintable(way));
    }
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!ExerciseRegistry::hasWindow(n))
            continue;
        const QImage expected(QDir(dir.path()).filePath(u"%1/%2.png"_s.arg(cold).arg(n)));
        QVERIFY(!expected.isNull());
        for (const QString &how : ways) {
            const QImage shown(QDir(dir.path()).filePath(u"%1/%2.png"_s.arg(how).arg(n)));
            QVERIFY2(expected == shown, qPrintable(u"Exercice%1, %2"_s.arg(n).arg(how)));
        }
    }
}

void PreparationTest::followsTheMenusZoom_data()
{
    QTest::addColumn<QString>("test");
    QTest::newRow("the menu moved to a screen of another size") << u"madeReadyAgainAtTheNewZoom"_s;
    QTest::newRow("the active window on another screen") << u"madeReadyForTheMenusScreen"_s;
}

// Each case in a program of its own, on two screens, where nothing was made ready before.
void PreparationTest::followsTheMenusZoom()
{
    QFETCH(QString, test);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString platform = platformWith(QString::fromUtf8(twoScreens), dir);
    QVERIFY(!platform.isEmpty());
    QVERIFY(runChild(platform, u"zoom"_s, dir.path(), {test}));
}

// A new run closes and deletes every top-level window, the one being made ready with the others:
// the preparation begins that exercise again and goes on to the end.
void PreparationTest::windowBeingReadyMayBeDeleted()
{
    IdleSteps *steps = nullptr;
    QWidget *menu = menuPreparedByHand(steps);
    QVERIFY(steps);
    WindowCatalog::show(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (int i = 0; i < 4; ++i) // built, and a few of its controls painted
        QVERIFY(steps->runNext());
    QWidget *window = beingReady();
    QVERIFY(window);
    QVERIFY(window->objectName().isEmpty()); // never found as the exercise's window
    delete window;
    steps->setHeld(false);
    QVERIFY(runUntil(exercisesPrepared, 60000));
    QVERIFY(!beingReady());
    delete menu;
}

int main(int argc, char *argv[])
{
    const QString child = qEnvironmentVariable("HELIXOR_PREPARATION_CHILD");
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    loadBundledFonts(); // as the title window does, before the menu opens
    if (child == u"zoom"_s) {
        ZoomFollowingTest test;
        return QTest::qExec(&test, argc, argv);
    }
    if (!child.isEmpty())
        return grabAll(child, qEnvironmentVariable("HELIXOR_PREPARATION_DIR"));
    PreparationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preparation.moc"
