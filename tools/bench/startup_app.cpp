// helixor3's start-up exactly as main() does it, timed to its first frame for the benchmark.
#include "controls/appearance.h"
#include "controls/designwindow.h"
#include "controls/fonts.h"
#include "controls/imagejobs.h"
#include "firstframe.h"
#include "shell/frmpresentation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    limitThreads();
    // The font configuration is read on a second core while Qt connects to the display, and
    // the title picture drawn there while the fonts are set up.
    startFontConfigurationLoad();
    keepScreenPixels();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(HELIXOR_APP_ID));
    frmPresentation::prepare();
    FirstFrame frame(QStringLiteral("frmPresentation"), tellParentAndExit());
    app.installEventFilter(&frame);
    applyAppearance(app);
    (new frmPresentation)->show();
    return app.exec();
}
