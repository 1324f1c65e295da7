// The exercises made ready while the menu is read must open exactly as they would have without
// it: the same pixels, whether the pupil ticks an exercise once it is ready, or right after
// its images began to be made on another core, on a screen of the design's size and on a
// magnified one.
#include "testsupport.h"

#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/exercisepreparation.h"
#include "shell/windowcatalog.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// How a child process opens the exercises, each in turn, before grabbing it.
const QString cold = u"cold"_s;         // no menu, nothing made ahead
const QString ready = u"ready"_s;       // the menu shown and read until every exercise is ready
const QString inFlight = u"inflight"_s; // made ready just before it is opened

// Runs the event loop, as the program does while the pupil reads, until `done` or `ms` have
// passed. (QTest::qWaitFor sleeps between its turns of the loop, where the work done in
// idle steps would go a step per sleep.)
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

QImage grabOpened(int n)
{
    QWidget *window = WindowCatalog::create(ExerciseRegistry::entry(n).windowName);
    WindowCatalog::show(window);
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    const QImage image = window->grab().toImage();
    delete window;
    TestSupport::settle();
    return image;
}

// The child: opens every exercise the given way and writes what it showed into `dir`.
int grabAll(const QString &how, const QString &dir)
{
    QWidget *menu = nullptr;
    if (how != cold) {
        menu = WindowCatalog::create(u"frmAccueil"_s);
        WindowCatalog::show(menu);
        if (!QTest::qWaitForWindowExposed(menu))
            return 2;
    }
    if (how == ready && !runUntil(exercisesPrepared, 60000))
        return 3;
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!ExerciseRegistry::hasWindow(n))
            continue;
        if (how == inFlight)
            prepareExercise(n);
        if (!grabOpened(n).save(QDir(dir).filePath(u"%1.png"_s.arg(n))))
            return 4;
    }
    delete menu;
    return 0;
}

} // namespace

class PreparationTest : public QObject
{
    Q_OBJECT
private slots:
    void opensAsWithout_data();
    void opensAsWithout();
    void windowBeingReadyMayBeDeleted();
};

void PreparationTest::opensAsWithout_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("1024 × 768") << u"screen.json"_s;
    QTest::newRow("1920 × 1080, zoomed") << u"screen-1920x1080.json"_s;
}

void PreparationTest::opensAsWithout()
{
    QFETCH(QString, screen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &way : {cold, ready, inFlight}) {
        QVERIFY(QDir(dir.path()).mkdir(way));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, env.value(u"QT_QPA_PLATFORM"_s).replace(u"screen.json"_s, screen));
        env.insert(u"QT_ENABLE_HIGHDPI_SCALING"_s, u"1"_s);
        env.insert(u"HELIXOR_PREPARATION_CHILD"_s, way);
        env.insert(u"HELIXOR_PREPARATION_DIR"_s, QDir(dir.path()).filePath(way));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath());
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
    for (int n = 1; n <= exerciseCount; ++n) {
        if (!ExerciseRegistry::hasWindow(n))
            continue;
        const QImage expected(QDir(dir.path()).filePath(u"%1/%2.png"_s.arg(cold).arg(n)));
        QVERIFY(!expected.isNull());
        for (const QString &how : {ready, inFlight}) {
            const QImage shown(QDir(dir.path()).filePath(u"%1/%2.png"_s.arg(how).arg(n)));
            QVERIFY2(expected == shown, qPrintable(u"Exercice%1, %2"_s.arg(n).arg(how)));
        }
    }
}

// A new run closes and deletes every top-level window, the one being made ready with the others:
// the preparation begins that exercise again and goes on to the end.
void PreparationTest::windowBeingReadyMayBeDeleted()
{
    QWidget *menu = WindowCatalog::create(u"frmAccueil"_s);
    WindowCatalog::show(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const auto beingReady = [] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (qobject_cast<ExerciseWindow *>(w) && !w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    };
    QVERIFY(runUntil([&] { return beingReady() != nullptr; }, 10000));
    QVERIFY(beingReady()->objectName().isEmpty()); // never found as the exercise's window
    delete beingReady();
    QVERIFY(runUntil(exercisesPrepared, 60000));
    QVERIFY(!beingReady());
    delete menu;
}

int main(int argc, char *argv[])
{
    const QString child = qEnvironmentVariable("HELIXOR_PREPARATION_CHILD");
    QApplication app(argc, argv);
    if (!child.isEmpty())
        // zoom: each window its own
    TestSupport::prepareApplication(app);
    if (!child.isEmpty())
        return grabAll(child, qEnvironmentVariable("HELIXOR_PREPARATION_DIR"));
    PreparationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preparation.moc"
