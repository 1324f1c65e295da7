// Helixor 3: genetics exercises for the last year of middle school.
#include "controls/appearance.h"
#include "shell/frmpresentation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyAppearance(app);
    (new frmPresentation)->show();
    return app.exec();
}
