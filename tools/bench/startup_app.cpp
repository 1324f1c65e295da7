// helixor3's start-up exactly as main() does it, timed to its first frame for the benchmark.
#include "controls/appearance.h"
#include "firstframe.h"
#include "shell/windowcatalog.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame frame(QStringLiteral("frmPresentation"), tellParentAndExit());
    app.installEventFilter(&frame);
    applyAppearance(app);
    WindowCatalog::create(QStringLiteral("frmPresentation"))->show();
    return app.exec();
}
