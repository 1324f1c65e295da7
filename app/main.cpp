// Helixor 3: genetics exercises for the last year of middle school.
#include "controls/appearance.h"
#include "controls/designwindow.h"
#include "controls/fonts.h"
#include "controls/imagejobs.h"
#include "controls/windows.h"
#include "shell/frmpresentation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    limitThreads(); // before any thread starts
    // The font configuration is read on a second core while Qt connects to the display, and
    // the title picture drawn there while the fonts are set up.
    startFontConfigurationLoad();
    keepScreenPixels();
    QApplication app(argc, argv);
    keepTitlesInUtf8(); // before the first window has a title
    QGuiApplication::setDesktopFileName(QStringLiteral(HELIXOR_APP_ID)); // the installed desktop entry
    frmPresentation::prepare();
    applyAppearance(app);
    (new frmPresentation)->show();
    return app.exec();
}
