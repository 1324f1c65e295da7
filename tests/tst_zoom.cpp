// The design zoom: every window is zoomed to the screen it is on, min(W / 1024, H / 768) of its
// screen in device pixels, below 1 on screens smaller than the design too; a full-screen window
// centres the 1024 × 768 design on its screen, an ordinary window is zoomed and centred; a window
// that goes to another screen is fitted again, keeping what the pupil did in it; new windows open
// on the screen of the program's last active window.
//
// One program on a classroom's screens side by side (tests/screens-classroom.json), then the same
// program again on a 1920 × 1080 screen whose desktop is scaled to 150 %.
#include "testsupport.h"

#include "controls/designed.h"
#include "controls/designwindow.h"
#include "controls/dragdrop.h"
#include "controls/inputs.h"
#include "controls/picture.h"
#include "controls/zoom.h"
#include "framework/exercisewindow.h"
#include "session/sessionstate.h"
#include "shell/exerciseregistry.h"
#include "shell/reportprint.h"
#include "shell/windowcatalog.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

bool scaledDesktop()
{
    return qEnvironmentVariableIntValue("HELIXOR_ZOOM_SCALED_DESKTOP") == 1;
}

// A control's middle, in the screen's device pixels from its top left corner.
QPoint onScreen(const QWidget *control)
{
    const QScreen *screen = control->window()->screen();
    const QPointF global = control->mapToGlobal(QPointF(control->rect().center()));
    return ((global - QPointF(screen->geometry().topLeft())) * screen->devicePixelRatio()).toPoint();
}

// What the pupil acts on: lists, fields, boxes, buttons, the pictures that react, what is
// dragged and where it is dropped.
bool actedOn(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w))
        return true;
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget());
    if (const auto *picture = qobject_cast<const Picture *>(w))
        return picture->reactsToMouse();
    for (const DragDrop *dragDrop : w->window()->findChildren<DragDrop *>())
        if (dragDrop->sources().contains(w) || dragDrop->targets().contains(w))
            return true;
    return false;
}

// The controls of a window that lie, shown or to be shown, past the screen.
QStringList beyondTheScreen(const QWidget *window)
{
    QStringList beyond;
    const QRect screen = window->screen()->geometry();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !actedOn(w))
            continue;
        const QRect box(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!screen.contains(box))
            beyond << w->objectName();
    }
    return beyond;
}

} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void zoomFitsTheScreen_data();
    void zoomFitsTheScreen();
    void fullScreenWindowCentresTheDesign_data();
    void fullScreenWindowCentresTheDesign();
    void everyControlWithinTheScreen_data();
    void everyControlWithinTheScreen();
    void ordinaryWindowZoomedAndCentred_data();
    void ordinaryWindowZoomedAndCentred();
    void windowsOpenOnTheLastActiveScreen();
    void screenChangeKeepsTheAnswers_data();
    void screenChangeKeepsTheAnswers();
    void screenChangeKeepsTheDrops();
    void reportFitsTheScreenItMovesTo();
    void printedPageIsTheDesignsAtAnyZoom_data();
    void printedPageIsTheDesignsAtAnyZoom();
};

void ZoomTest::cleanup()
{
    TestSupport::resetRun();
}

void ZoomTest::zoomFitsTheScreen_data()
{
    if (scaledDesktop())
        QSKIP("the classroom's screens only");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<qreal>("zoom");
    // clang-format off
    QTest::newRow("the design's screen")   << QSizeF(1024, 768)  << 1.0;
    QTest::newRow("16:9, 1920 × 1080")     << QSizeF(1920, 1080) << 1.40625;
    QTest::newRow("16:9, 1600 × 900")      << QSizeF(1600, 900)  << 1.171875;
    QTest::newRow("16:9, 2560 × 1440")     << QSizeF(2560, 1440) << 1.875;
    QTest::newRow("16:9, 3840 × 2160")     << QSizeF(3840, 2160) << 2.8125;
    QTest::newRow("16:10, 1280 × 800")     << QSizeF(1280, 800)  << 800 / 768.0;
    QTest::newRow("wider, not higher")     << QSizeF(1366, 768)  << 1.0;
    QTest::newRow("higher, not wider")     << QSizeF(1024, 1280) << 1.0;
    QTest::newRow("small laptop")          << QSizeF(1024, 600)  << 0.78125;
    QTest::newRow("old projector")         << QSizeF(800, 600)   << 0.78125;
    // clang-format on
}

void ZoomTest::zoomFitsTheScreen()
{
    QFETCH(QSizeF, screen);
    QFETCH(qreal, zoom);
    QCOMPARE(designZoom(screen), zoom);
}

void ZoomTest::fullScreenWindowCentresTheDesign_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("zoom");     // in Qt's pixels
    QTest::addColumn<QPoint>("origin");  // of the design, in the window
    QTest::addColumn<QPoint>("quitter"); // the middle of the menu's Quitter, in device pixels
    QTest::addColumn<QPoint>("abandon"); // the middle of an exercise's Abandon, in device pixels
    if (scaledDesktop()) {
        // 1920 × 1080 device pixels, 1280 × 720 of Qt's: the design 1440 × 1080 device pixels.
        QTest::newRow("150 %") << u"1920x1080, the desktop at 150 %"_s << 0.9375 << QPoint(160, 0) << QPoint(1511, 1029)
                               << QPoint(1629, 30);
        return;
    }
    // clang-format off
    QTest::newRow("1024 × 768")  << u"1024x768"_s  << 1.0       << QPoint(0, 0)     << QPoint(904, 732)   << QPoint(988, 21);
    QTest::newRow("1920 × 1080") << u"1920x1080"_s << 1.40625   << QPoint(240, 0)   << QPoint(1511, 1030) << QPoint(1630, 29);
    QTest::newRow("1600 × 900")  << u"1600x900"_s  << 1.171875  << QPoint(200, 0)   << QPoint(1259, 858)  << QPoint(1358, 24);
    QTest::newRow("1280 × 800")  << u"1280x800"_s  << 800/768.0 << QPoint(106, 0)   << QPoint(1047, 762)  << QPoint(1136, 21);
    QTest::newRow("1366 × 768")  << u"1366x768"_s  << 1.0       << QPoint(171, 0)   << QPoint(1075, 732)  << QPoint(1159, 21);
    QTest::newRow("1024 × 600")  << u"1024x600"_s  << 0.78125   << QPoint(112, 0)   << QPoint(818, 572)   << QPoint(884, 16);
    QTest::newRow("800 × 600")   << u"800x600"_s   << 0.78125   << QPoint(0, 0)     << QPoint(706, 572)   << QPoint(772, 16);
    QTest::newRow("3840 × 2160") << u"3840x2160"_s << 2.8125    << QPoint(480, 0)   << QPoint(3023, 2059) << QPoint(3261, 60);
    // clang-format on
}

// Covering its screen, the design centred, its background around it; the controls where the
// design puts them, zoomed.
void ZoomTest::fullScreenWindowCentresTheDesign()
{
    QFETCH(QString, screen);
    QFETCH(qreal, zoom);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, quitter);
    QFETCH(QPoint, abandon);
    QScreen *target = TestSupport::screenNamed(screen);
    for (const QString &name : {u"frmAccueil"_s, u"Exercice13"_s}) {
        const auto window = TestSupport::openOn(name, target);
        auto *designed = qobject_cast<DesignWindow *>(window.get());
        QVERIFY(designed);
        QCOMPARE(window->geometry(), target->geometry());
        QCOMPARE(designed->zoom(), zoom);
        QCOMPARE(designed->designOrigin(), origin);
        const char *landmark = name == u"frmAccueil"_s ? "cmdQuitter" : "imgAbandon";
        const QPoint at = onScreen(TestSupport::control(window.get(), QString::fromLatin1(landmark)));
        const QPoint expected = name == u"frmAccueil"_s ? quitter : abandon;
        QVERIFY2((at - expected).manhattanLength() <= 2,
                 qPrintable(u"%1 at %2, %3"_s.arg(QLatin1String(landmark)).arg(at.x()).arg(at.y())));
        // The bands beside the design are the window's background.
        if (origin.x() > 0) {
            const QImage grab = window->grab().toImage();
            const QColor background = window->palette().color(QPalette::Window);
            QCOMPARE(QColor(grab.pixel(2, grab.height() / 2)), background);
            QCOMPARE(QColor(grab.pixel(grab.width() - 3, grab.height() / 2)), background);
        }
    }
}

void ZoomTest::everyControlWithinTheScreen_data()
{
    if (scaledDesktop())
        QSKIP("the classroom's screens only");
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"1024x600", "800x600", "1280x800", "1920x1080"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

// On a screen smaller than the design every list, field, box, button and picture the pupil acts
// on stays on it: Validation, Abandon and the answers are within reach.
void ZoomTest::everyControlWithinTheScreen()
{
    QFETCH(QString, screen);
    QScreen *target = TestSupport::screenNamed(screen);
    QStringList beyond;
    for (const QString &name : WindowCatalog::names()) {
        const auto window = TestSupport::openOn(name, target);
        const QStringList controls = beyondTheScreen(window.get());
        if (!controls.isEmpty())
            beyond << name + u": "_s + controls.join(u", "_s);
        if (auto *sealed = qobject_cast<SealedWindow *>(window.get()))
            sealed->closeWindow();
    }
    QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(u"; "_s)));
}

void ZoomTest::ordinaryWindowZoomedAndCentred_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("zoom");
    const QStringList screens = scaledDesktop()
            ? QStringList {u"1920x1080, the desktop at 150 %"_s}
            : QStringList {u"1024x768"_s, u"1920x1080"_s, u"1024x600"_s, u"800x600"_s};
    for (const QString &screen : screens) {
        const qreal zoom = scaledDesktop() ? 0.9375 : designZoom(QSizeF(TestSupport::screenNamed(screen)->size()));
        for (const char *name : {"frmPresentation", "frmInfo1", "frmId", "frmAuteur", "frmBilan"})
            QTest::addRow("%s on %s", name, qPrintable(screen)) << QString::fromLatin1(name) << screen << zoom;
    }
}

// Zoomed as the full-screen windows are, centred on the screen, and never past it.
void ZoomTest::ordinaryWindowZoomedAndCentred()
{
    QFETCH(QString, name);
    QFETCH(QString, screen);
    QFETCH(qreal, zoom);
    QScreen *target = TestSupport::screenNamed(screen);
    const auto window = TestSupport::openOn(name, target);
    auto *designed = qobject_cast<DesignWindow *>(window.get());
    QVERIFY(designed);
    QCOMPARE(designed->zoom(), zoom);
    QCOMPARE(window->size(), zoomed(QRect(QPoint(), designed->designSize()), zoom).size());
    QVERIFY(target->availableGeometry().contains(window->frameGeometry()));
    const QPoint off = window->geometry().center() - target->availableGeometry().center();
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1, qPrintable(u"off centre by %1, %2"_s.arg(off.x()).arg(off.y())));
}

// The pupil carries the title window to the projector: the next windows, the menu, the exercises
// and the report open there, each covering it or centred on it.
void ZoomTest::windowsOpenOnTheLastActiveScreen()
{
    if (scaledDesktop())
        QSKIP("the classroom's screens only");
    QScreen *projector = TestSupport::screenNamed(u"1920x1080"_s);
    WindowCatalog::show(WindowCatalog::create(u"frmPresentation"_s));
    QWidget *presentation = TestSupport::window(u"frmPresentation"_s);
    QVERIFY(presentation);
    presentation->windowHandle()->setScreen(projector);
    presentation->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(presentation));
    QCOMPARE(qobject_cast<DesignWindow *>(presentation)->zoom(), 1.40625);

    const auto activeOn = [&](const QString &name) -> QWidget * {
        QWidget *w = TestSupport::window(name);
        if (!w)
            return nullptr;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) && w->screen() == projector ? w : nullptr;
    };
    TestSupport::click(TestSupport::control(presentation, u"Image1"_s));
    TestSupport::settle();
    QWidget *info = activeOn(u"frmInfo1"_s);
    QVERIFY(info);
    QVERIFY(projector->availableGeometry().contains(info->frameGeometry()));
    TestSupport::click(TestSupport::control(info, u"cmdOK"_s));
    TestSupport::settle();
    QWidget *id = activeOn(u"frmId"_s);
    QVERIFY(id);
    TestSupport::control<QLineEdit>(id, u"txtNom"_s)->setText(u"Martin"_s);
    TestSupport::click(TestSupport::control(id, u"Command1"_s));
    TestSupport::settle();
    QWidget *menu = activeOn(u"frmAccueil"_s);
    QVERIFY(menu);
    QCOMPARE(menu->geometry(), projector->geometry());
    ExerciseWindow *exercise = TestSupport::openExercise(menu, 5);
    QVERIFY(exercise);
    QCOMPARE(exercise->screen(), projector);
    QCOMPARE(exercise->geometry(), projector->geometry());
    QCOMPARE(exercise->zoom(), 1.40625);
    TestSupport::click(TestSupport::control(exercise, u"imgAbandon"_s));
    TestSupport::settle();
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    TestSupport::click(TestSupport::control(menu, u"cmdQuitter"_s));
    TestSupport::settle();
    QWidget *report = TestSupport::window(u"frmBilan"_s);
    QVERIFY(report);
    QCOMPARE(report->screen(), projector);
    QVERIFY(projector->availableGeometry().contains(report->frameGeometry()));
}

void ZoomTest::screenChangeKeepsTheAnswers_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    if (scaledDesktop()) {
        QTest::newRow("stays") << u"1920x1080, the desktop at 150 %"_s << u"1920x1080, the desktop at 150 %"_s;
        return;
    }
    // clang-format off
    QTest::newRow("projector unplugged") << u"1920x1080"_s << u"1024x768"_s;
    QTest::newRow("onto a small laptop") << u"1024x768"_s  << u"1024x600"_s;
    QTest::newRow("onto a large screen") << u"800x600"_s   << u"3840x2160"_s;
    // clang-format on
}

// An exercise half answered when its screen changes: fitted again, the pupil's picks and typing
// kept, and Validation then judges them as it would have.
void ZoomTest::screenChangeKeepsTheAnswers()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QScreen *first = TestSupport::screenNamed(from), *second = TestSupport::screenNamed(to);
    QWidget *menu = TestSupport::menuAfterStartUp();
    QVERIFY(menu);
    menu->windowHandle()->setScreen(first);
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    ExerciseWindow *exercise = TestSupport::openExercise(menu, 3);
    QVERIFY(exercise);
    QCOMPARE(exercise->screen(), first);
    const QStringList fields = {u"Text1"_s, u"Text2"_s};
    for (const QString &field : fields)
        TestSupport::type(TestSupport::control(exercise, field), u"noyau "_s + field);
    QPointer<QWidget> focused = QApplication::focusWidget();

    for (QWidget *w : {menu, static_cast<QWidget *>(exercise)})
        w->windowHandle()->setScreen(second);
    TestSupport::settle();

    for (DesignWindow *w : {qobject_cast<DesignWindow *>(menu), static_cast<DesignWindow *>(exercise)}) {
        QCOMPARE(w->geometry(), second->geometry());
        QCOMPARE(w->zoom(), designZoom(second));
    }
    QCOMPARE(beyondTheScreen(exercise).join(u","_s), QString());
    for (const QString &field : fields)
        QCOMPARE(TestSupport::control<QLineEdit>(exercise, field)->text(), u"noyau "_s + field);
    QCOMPARE(QApplication::focusWidget(), focused.data());
    QCOMPARE(exercise->phase(), ExercisePhase::Answering);
    TestSupport::click(TestSupport::control(exercise, u"imgValidation"_s));
    TestSupport::verifyValidated(exercise, menu, false, Messages::error);
    QCOMPARE(TestSupport::control<QLineEdit>(exercise, u"Text1"_s)->text(), u"noyau Text1"_s);
}

// A chromosome dropped into the spermatozoon's head keeps its place and takes its new size.
void ZoomTest::screenChangeKeepsTheDrops()
{
    if (scaledDesktop())
        QSKIP("the classroom's screens only");
    QWidget *menu = TestSupport::menuAfterStartUp();
    QVERIFY(menu);
    menu->windowHandle()->setScreen(TestSupport::screenNamed(u"1024x768"_s));
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    ExerciseWindow *exercise = TestSupport::openExercise(menu, 18);
    QVERIFY(exercise);
    QWidget *place = TestSupport::control(exercise, u"img(1)"_s);
    TestSupport::drag(TestSupport::control(exercise, u"Image1(4)"_s), place);
    QCOMPARE(place->size(), QSize(14, 30)); // the chromosome's picture, not the empty place

    QScreen *large = TestSupport::screenNamed(u"3840x2160"_s);
    exercise->windowHandle()->setScreen(large);
    TestSupport::settle();
    QCOMPARE(exercise->zoom(), 2.8125);
    QCOMPARE(place->size(), zoomed(designBoxInWindow(place), 2.8125).size());
    QCOMPARE(designBoxInWindow(place).size(), QSize(14, 30));
    const auto *picture = qobject_cast<Picture *>(place);
    QVERIFY(picture->source().endsWith(u"chromosomeY.svg"_s));
    QVERIFY(!picture->hasBorder());
}

// The report, opened on a large screen and carried to a small one, is fitted to it.
void ZoomTest::reportFitsTheScreenItMovesTo()
{
    if (scaledDesktop())
        QSKIP("the classroom's screens only");
    const auto report = TestSupport::openOn(u"frmBilan"_s, TestSupport::screenNamed(u"1920x1080"_s));
    QCOMPARE(qobject_cast<DesignWindow *>(report.get())->zoom(), 1.40625);
    QScreen *small = TestSupport::screenNamed(u"1024x600"_s);
    report->windowHandle()->setScreen(small);
    TestSupport::settle();
    QCOMPARE(qobject_cast<DesignWindow *>(report.get())->zoom(), 0.78125);
    QVERIFY(small->availableGeometry().contains(report->frameGeometry()));
    for (const char *button : {"cmdPrint", "cmdQuitter"}) {
        QWidget *b = TestSupport::control(report.get(), QString::fromLatin1(button));
        QVERIFY(small->geometry().contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    }
}

void ZoomTest::printedPageIsTheDesignsAtAnyZoom_data()
{
    if (scaledDesktop())
        QSKIP("the classroom's screens only");
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"1920x1080", "800x600", "3840x2160"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

namespace {

// The words of a printed page and where they lie, as pdftotext reads them.
QString wordsOfPage(const QString &pdf)
{
    QProcess reader;
    reader.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    reader.waitForFinished(30000);
    QStringList words;
    for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
        if (line.trimmed().startsWith(u"<word"_s))
            words << line.trimmed();
    return words.join(u'\n');
}

QString printed(QWidget *report, const QString &pdf)
{
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        if (!printWindow(*report, writer))
            return {};
    }
    return wordsOfPage(pdf);
}

} // namespace

// The report prints the page of its design whatever the zoom it shows at, and shows as it did.
void ZoomTest::printedPageIsTheDesignsAtAnyZoom()
{
    QFETCH(QString, screen);
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing");
    session().nom = u"Dubois"_s;
    session().result(4) = ExerciseResult::Succeeded;
    QTemporaryDir folder;
    const auto atDesign = TestSupport::openOn(u"frmBilan"_s, TestSupport::screenNamed(u"1024x768"_s));
    const QString designed = printed(atDesign.get(), folder.filePath(u"designed.pdf"_s));
    QVERIFY(designed.contains(u"Dubois"_s));

    const auto zoomedReport = TestSupport::openOn(u"frmBilan"_s, TestSupport::screenNamed(screen));
    auto *window = qobject_cast<DesignWindow *>(zoomedReport.get());
    const qreal zoom = window->zoom();
    const QRect geometry = window->geometry();
    const QRect quitter = TestSupport::control(window, u"cmdQuitter"_s)->geometry();
    QCOMPARE(printed(window, folder.filePath(u"zoomed.pdf"_s)), designed);
    QCOMPARE(window->zoom(), zoom);
    QCOMPARE(window->geometry(), geometry);
    QCOMPARE(TestSupport::control(window, u"cmdQuitter"_s)->geometry(), quitter);
}

int main(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    platform.replace("screen.json", scaledDesktop() ? "screen-1920x1080-at150.json" : "screens-classroom.json");
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "1"); // the screen's own ratio counts
    QApplication app(argc, argv);
    TestSupport::prepareApplication(app);
    std::printf("On %s\n", scaledDesktop() ? "a 1920 x 1080 screen at 150 %" : "the classroom's screens");
    ZoomTest test;
    int status = QTest::qExec(&test, argc, argv);
    if (!scaledDesktop()) {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").replace("screens-classroom.json", "screen.json"));
        qputenv("HELIXOR_ZOOM_SCALED_DESKTOP", "1");
        status |= QProcess::execute(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
    }
    return status;
}

#include "tst_zoom.moc"
