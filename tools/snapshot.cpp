// snapshot: renders windows of the program, by name, in their opening state, to PNG files,
// on the offscreen platform with a 1024 × 768 screen and the bundled fonts.
//
//   snapshot frmAccueil menu.png        one window
//   snapshot --all DIR                  every window, as DIR/<name>.png
//   snapshot --list                     the names
//   snapshot --scale 2 …                at a device pixel ratio of 2 (a screen of twice the
//                                       pixels each way), before any of the above
#include "controls/appearance.h"
#include "shell/windowcatalog.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

static bool render(const QString &name, const QString &file)
{
    QWidget *w = WindowCatalog::create(name);
    if (!w) {
        std::fprintf(stderr, "unknown window: %s\n", qPrintable(name));
        return false;
    }
    WindowCatalog::show(w);
    QCoreApplication::processEvents();
    const bool ok = w->grab().save(file);
    std::printf("%s -> %s%s\n", qPrintable(name), qPrintable(file), ok ? "" : " (failed)");
    delete w;
    return ok;
}

int main(int argc, char *argv[])
{
    // --scale N: the same screen at N device pixels per pixel.
    int scale = 1;
    if (argc >= 3 && qstrcmp(argv[1], "--scale") == 0) {
        scale = std::max(1, std::atoi(argv[2]));
        for (int i = 3; i <= argc; ++i)
            argv[i - 2] = argv[i];
        argc -= 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", scale == 1 ? QByteArray("offscreen:configfile=" HELIXOR_SCREEN_CONFIG)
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
    if (args.size() == 2)
        return render(args[0], args[1]) ? 0 : 1;
    std::fprintf(stderr, "usage: snapshot [--scale N] NAME FILE.png | --all DIR | --list\n");
    return 2;
}
