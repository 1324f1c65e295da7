// The yardstick for start-up: a bare Qt window of the title window's size showing one line
// of text, as the title window does. The text makes Qt load the system's font configuration,
// pick a face and lay out and draw glyphs, which any real first window pays for; a window
// with no text at all would leave that out of the yardstick.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame frame(QString(), tellParentAndExit());
    app.installEventFilter(&frame);
    QWidget window;
    window.resize(481, 449);
    QLabel title(QStringLiteral("Helixor 3"), &window);
    QFont font = title.font();
    font.setPixelSize(64);
    font.setBold(true);
    title.setFont(font);
    title.setGeometry(72, 16, 327, 75);
    window.show();
    return app.exec();
}
