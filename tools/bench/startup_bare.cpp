// The yardstick for start-up: a bare Qt window of the title window's size on the screen showing
// one line of text, as the title window does. The text makes Qt load the system's font
// configuration, pick a face and lay out and draw glyphs, which any real first window pays for;
// a window with no text at all would leave that out of the yardstick. The title window zooms
// itself to its screen (larger than the 1024 × 768 design, or smaller) and is centred on the
// work area: the yardstick covers the same pixels in the same place, sized by hand with plain
// widgets, so that what deciding and applying the zoom costs shows.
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
    // The title window's client area is 481 × 449 design pixels; its zoom is the screen's, less
    // if the window would pass the work area.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->geometry().size();
    const QRect area = screen->availableGeometry();
    const qreal z =
            std::min({size.width() / 1024.0, size.height() / 768.0, area.width() / 481.0, area.height() / 449.0});
    const auto px = [z](int designPixels) { return int(std::floor(designPixels * z + 0.5)); };
    QWidget window;
    window.resize(px(481), px(449));
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
    QLabel title(QStringLiteral("Helixor 3"), &window);
    QFont font = title.font();
    font.setPixelSize(px(64));
    font.setBold(true);
    title.setFont(font);
    title.setGeometry(px(72), px(16), px(327), px(75));
    window.show();
    return app.exec();
}
