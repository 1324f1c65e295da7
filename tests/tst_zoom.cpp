// The design zoom: on a screen larger than the 1024 × 768 design every window is laid out on a
// logical screen of the design's height or width and magnified to fill the screen; at the
// design's size and below nothing changes; a scale already given to Qt (QT_SCALE_FACTOR, the
// screen's own device pixel ratio) comes first, the zoom fitting what it leaves.
//
// The zoom is decided once a program, before the first window: each screen runs in a program
// of its own, this one on the classroom's screen, then the same program again on the others.
#include "testsupport.h"

#include "controls/zoom.h"
#include "shell/windowcatalog.h"

#include <QProcess>
#include <QScreen>

namespace {

// A screen, the scale given to Qt beforehand, and what the windows get: the device pixels per
// pixel, the logical screen, and where the menu's Quitter lands in the screen's pixels.
struct Screen
{
    const char *config;
    const char *scaleFactor;
    qreal ratio;
    QSize logicalScreen;
    QPoint quitter;
};

// clang-format off
const Screen screens[] = {
        {"screen.json",                 "1",    1,       {1024, 768},  {904, 732}},
        {"screen-1366x768.json",        "1",    1,       {1366, 768},  {904, 732}},
        {"screen-1280x1024.json",       "1",    1.25,    {1024, 819},  {1130, 915}},
        {"screen-1920x1080.json",       "1",    1.40625, {1365, 768},  {1271, 1029}},
        // The user's scale first, then the zoom on the 1536 × 864 it leaves: 1.25 × 1.125.
        {"screen-1920x1080.json",       "1.25", 1.40625, {1365, 768},  {1271, 1029}},
        // The user's scale fills the screen with the design already: no zoom on top of it.
        {"screen-2x.json",              "2",    2,       {1024, 768},  {1808, 1464}},
        // A 3840 × 2160 screen whose platform gives two device pixels per pixel, then the zoom
        // on the 1920 × 1080 pixels it reports.
        {"screen-1920x1080-dpr2.json",  "1",    2.8125,  {1365, 768},  {2542, 2058}},
};
// clang-format on

int screenIndex()
{
    return qEnvironmentVariableIntValue("HELIXOR_ZOOM_SCREEN");
}

const Screen &screen()
{
    return screens[screenIndex()];
}

// The middle of a control, in the screen's pixels.
QPoint onScreen(const QWidget *control)
{
    return (QPointF(control->mapToGlobal(control->rect().center())) * control->devicePixelRatioF()).toPoint();
}

} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT
private slots:
    void zoomFitsTheDesign_data();
    void zoomFitsTheDesign();
    void screenHasItsRatio();
    void menuAndExerciseFillTheScreen_data();
    void menuAndExerciseFillTheScreen();
};

void ZoomTest::zoomFitsTheDesign_data()
{
    QTest::addColumn<QSizeF>("logicalScreen");
    QTest::addColumn<qreal>("zoom");
    // clang-format off
    QTest::newRow("the design's screen")     << QSizeF(1024, 768)     << 1.0;
    QTest::newRow("smaller")                 << QSizeF(800, 600)      << 1.0;
    QTest::newRow("wider, not higher")       << QSizeF(1366, 768)     << 1.0;
    QTest::newRow("higher, not wider")       << QSizeF(1024, 1280)    << 1.0;
    QTest::newRow("1280 × 1024")             << QSizeF(1280, 1024)    << 1.25;
    QTest::newRow("1600 × 900")              << QSizeF(1600, 900)     << 1.171875;
    QTest::newRow("1920 × 1080")             << QSizeF(1920, 1080)    << 1.40625;
    QTest::newRow("2560 × 1440")             << QSizeF(2560, 1440)    << 1.875;
    QTest::newRow("already zoomed")          << QSizeF(1365.333, 768) << 1.0;
    // clang-format on
}

void ZoomTest::zoomFitsTheDesign()
{
    QFETCH(QSizeF, logicalScreen);
    QFETCH(qreal, zoom);
    QCOMPARE(designZoom(logicalScreen), zoom);
}

void ZoomTest::screenHasItsRatio()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    QCOMPARE(primary->devicePixelRatio(), screen().ratio);
    QCOMPARE(primary->geometry().size(), screen().logicalScreen);
}

void ZoomTest::menuAndExerciseFillTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("menu") << QStringLiteral("frmAccueil");
    QTest::newRow("exercise") << QStringLiteral("Exercice13");
}

void ZoomTest::menuAndExerciseFillTheScreen()
{
    QFETCH(QString, name);
    TestSupport::resetRun();
    std::unique_ptr<QWidget> window(WindowCatalog::create(name));
    QVERIFY(window);
    WindowCatalog::show(window.get());
    TestSupport::settle();
    QCOMPARE(window->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(window->devicePixelRatioF(), screen().ratio);
    if (name == QLatin1String("frmAccueil")) {
        const QPoint quitter = onScreen(TestSupport::control(window.get(), QStringLiteral("cmdQuitter")));
        QVERIFY2((quitter - screen().quitter).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("Quitter at %1, %2").arg(quitter.x()).arg(quitter.y())));
    }
}

int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", screen().config);
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1"); // the screen's own ratio counts
    qputenv("QT_SCALE_FACTOR", screen().scaleFactor);
    QApplication app(argc, argv);
    // zoom: each window its own
    TestSupport::prepareApplication(app);
    std::printf("On %s, QT_SCALE_FACTOR=%s\n", screen().config, screen().scaleFactor);
    ZoomTest test;
    int status = QTest::qExec(&test, argc, argv);
    if (screenIndex() == 0) {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").replace(screen().config, "screen.json"));
        for (int i = 1; i < int(std::size(screens)); ++i) {
            qputenv("HELIXOR_ZOOM_SCREEN", QByteArray::number(i));
            status |= QProcess::execute(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        }
    }
    return status;
}

#include "tst_zoom.moc"
