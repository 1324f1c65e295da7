// The yardstick for start-up: a bare Qt window of the title window's size on the screen showing
// one line of text, as the title window does. The text makes Qt load the system's font
// configuration, pick a face and lay out and draw glyphs, which any real first window pays for;
// a window with no text at all would leave that out of the yardstick. On a screen larger than
// the 1024 × 768 design the title window is magnified: the yardstick covers the same pixels,
// sized by hand, without Qt's scaling, so that what deciding and applying the zoom costs shows.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame frame(QString(), tellParentAndExit());
    app.installEventFilter(&frame);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const qreal z = std::max(1.0, std::min(screen.width() / 1024.0, screen.height() / 768.0));
    const auto px = [z](int designPixels) { return int(std::lround(designPixels * z)); };
    QWidget window;
    window.resize(px(481), px(449));
    QLabel title(QStringLiteral("Helixor 3"), &window);
    QFont font = title.font();
    font.setPixelSize(px(64));
    font.setBold(true);
    title.setFont(font);
    title.setGeometry(px(72), px(16), px(327), px(75));
    window.show();
    return app.exec();
}
