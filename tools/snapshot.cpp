// snapshot: renders windows of the program, by name, in their opening state, to PNG files,
// on the offscreen platform with a 1024 × 768 screen (or one of the size asked for, the
// windows zoomed to it as the program does) and the bundled fonts.
//
//   snapshot frmAccueil menu.png        one window
//   snapshot --all DIR                  every window, as DIR/<name>.png
//   snapshot --list                     the names
//   snapshot --geometry NAME            the place of the window on its screen, then of every
//                                       named control of it, one a line: objectName x y width
//                                       height shown (in the screen's pixels; a control's from
//                                       the window's top left corner; a check box's, its box and
//                                       text only), for drivers that click on controls
//   snapshot --tab-order NAME           the controls the keyboard reaches, one a line: first
//                                       the one with the focus as the window opens, then
//                                       where each Tab leads, for drivers that use keys alone
//   snapshot --report NOM PRENOM CLASSE RESULTS FILE.png
//                                       the report for a run: RESULTS has one letter per
//                                       exercise, R right, W wrong, - not done ("RRW-…")
//   snapshot --scale 2 …                at a device pixel ratio of 2 (a screen of twice the
//                                       pixels each way), before any of the above
//   snapshot --screen 1920x1080 …       on a screen of that many pixels, before any of the
//                                       above (with --scale, given first, that many pixels
//                                       at that ratio)
#include "controls/appearance.h"
#include "session/sessionstate.h"
#include "shell/windowcatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The window of that name, shown in its opening state; nullptr for an unknown name.
static QWidget *shownWindow(const QString &name)
{
    QWidget *w = WindowCatalog::create(name);
    if (!w) {
        std::fprintf(stderr, "unknown window: %s\n", qPrintable(name));
        return nullptr;
    }
    WindowCatalog::show(w);
    QCoreApplication::processEvents();
    return w;
}

static bool render(const QString &name, const QString &file)
{
    QWidget *w = shownWindow(name);
    if (!w)
        return false;
    const bool ok = w->grab().save(file);
    std::printf("%s -> %s%s\n", qPrintable(name), qPrintable(file), ok ? "" : " (failed)");
    delete w;
    return ok;
}

// Where a control takes a click: all its place, but a check box only its box and its text,
// which the style draws at their own size whatever the zoom.
static QRect reachedArea(const QWidget *control)
{
    const auto *check = qobject_cast<const QCheckBox *>(control);
    if (!check)
        return control->rect();
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    option.icon = check->icon();
    option.iconSize = check->iconSize();
    return check->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, check) & check->rect();
}

static bool listGeometry(const QString &name)
{
    QWidget *w = shownWindow(name);
    if (!w)
        return false;
    // The window first, where it lies on its screen; then its controls, from its top left corner.
    const qreal ratio = w->devicePixelRatioF();
    const QRect window = QRectF(QPointF(w->geometry().topLeft()) * ratio, QSizeF(w->size()) * ratio).toRect();
    std::printf("%s %d %d %d %d 1\n", qPrintable(w->objectName()), window.x(), window.y(), window.width(),
                window.height());
    const auto controls = w->findChildren<QWidget *>();
    for (const QWidget *c : controls) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Zoomed, as a pointer on the screen reaches the control.
        const QRect area = reachedArea(c);
        const QRect box = QRectF(QPointF(c->mapTo(w, area.topLeft())) * ratio, QSizeF(area.size()) * ratio).toRect();
        std::printf("%s %d %d %d %d %d\n", qPrintable(c->objectName()), box.x(), box.y(), box.width(), box.height(),
                    int(c->isVisibleTo(w)));
    }
    delete w;
    return true;
}

// The named control the keyboard is on: a list, not the field inside it.
static const QWidget *namedControl(const QWidget *widget)
{
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))))
        widget = widget->parentWidget();
    return widget;
}

static bool listTabOrder(const QString &name)
{
    QWidget *w = shownWindow(name);
    if (!w)
        return false;
    for (int i = 0; i < 100 && QApplication::activeWindow() != w; ++i)
        QCoreApplication::processEvents();
    const QWidget *first = namedControl(QApplication::focusWidget());
    for (const QWidget *at = first; at && at != w;) {
        std::printf("%s\n", qPrintable(at->objectName()));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        at = namedControl(QApplication::focusWidget());
        if (at == first)
            break;
    }
    delete w;
    return true;
}

static bool renderReport(const QStringList &who, const QString &results, const QString &file)
{
    SessionState &s = session();
    s.nom = who.value(0);
    s.prenom = who.value(1);
    s.classe = who.value(2);
    for (int n = 1; n <= exerciseCount; ++n) {
        const QChar r = n <= results.size() ? results.at(n - 1) : QLatin1Char('-');
        s.result(n) = r == QLatin1Char('R') ? ExerciseResult::Succeeded
                : r == QLatin1Char('W')     ? ExerciseResult::Failed
                                            : ExerciseResult::NotAttempted;
    }
    return render(QStringLiteral("frmBilan"), file);
}

// Takes the option and its value off the front of the arguments; the value, or nullptr.
static const char *takeOption(int &argc, char *argv[], const char *option)
{
    if (argc < 3 || qstrcmp(argv[1], option) != 0)
        return nullptr;
    const char *value = argv[2];
    for (int i = 3; i <= argc; ++i)
        argv[i - 2] = argv[i];
    argc -= 2;
    return value;
}

// An offscreen screen of that size in a configuration file of the temporary directory,
// as tests/screen.json describes the classroom's; empty for a size not understood.
static QByteArray screenConfig(const QString &size, int scale, const QTemporaryDir &dir)
{
    const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(size);
    if (!match.hasMatch() || !dir.isValid())
        return {};
    QFile file(dir.filePath(QStringLiteral("screen.json")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral(R"({ "synchronousWindowSystemEvents": true, "windowFrameMargins": false,
  "screens": [ { "name": "Classroom", "x": 0, "y": 0, "width": %1, "height": %2,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                       .arg(match.captured(1).toInt() * scale)
                       .arg(match.captured(2).toInt() * scale)
                       .toUtf8());
    return "offscreen:configfile=" + QFile::encodeName(file.fileName());
}

int main(int argc, char *argv[])
{
    // --scale N: the same screen at N device pixels per pixel.
    const char *scaleOption = takeOption(argc, argv, "--scale");
    const int scale = scaleOption ? std::max(1, std::atoi(scaleOption)) : 1;
    // --screen WIDTHxHEIGHT: a screen of that many pixels, the windows magnified to fill it.
    const char *screenOption = takeOption(argc, argv, "--screen");
    const QTemporaryDir configDir;
    if (screenOption) {
        const QByteArray platform = screenConfig(QString::fromLocal8Bit(screenOption), scale, configDir);
        if (platform.isEmpty()) {
            std::fprintf(stderr, "snapshot: no screen %s (WIDTHxHEIGHT)\n", screenOption);
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                scale == 1 ? QByteArray("offscreen:configfile=" HELIXOR_SCREEN_CONFIG)
                           : QByteArray("offscreen:configfile=" HELIXOR_SCREEN_CONFIG_2X));
    if (scale != 1) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }
    QApplication app(argc, argv);
    applyAppearance(app);
    app.setQuitOnLastWindowClosed(false);

    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const QString &name : WindowCatalog::names())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    if (args.value(0) == QLatin1String("--all") && args.size() == 2) {
        QDir().mkpath(args[1]);
        bool ok = true;
        for (const QString &name : WindowCatalog::names())
            ok = render(name, QDir(args[1]).filePath(name + QLatin1String(".png"))) && ok;
        return ok ? 0 : 1;
    }
    if (args.value(0) == QLatin1String("--geometry") && args.size() == 2)
        return listGeometry(args[1]) ? 0 : 1;
    if (args.value(0) == QLatin1String("--tab-order") && args.size() == 2)
        return listTabOrder(args[1]) ? 0 : 1;
    if (args.value(0) == QLatin1String("--report") && args.size() == 6)
        return renderReport(args.mid(1, 3), args[4], args[5]) ? 0 : 1;
    if (args.size() == 2)
        return render(args[0], args[1]) ? 0 : 1;
    std::fprintf(
            stderr,
            "usage: snapshot [--scale N] [--screen WIDTHxHEIGHT] NAME FILE.png | --all DIR | --list | --geometry NAME\n"
            "                | --tab-order NAME"
            "                | --report NOM PRENOM CLASSE RESULTS FILE.png\n");
    return 2;
}
