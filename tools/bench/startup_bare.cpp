// The yardstick for start-up: a bare Qt window of the title window's size, nothing else.
#include "firstframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrame frame(QString(), tellParentAndExit());
    app.installEventFilter(&frame);
    QWidget window;
    window.resize(481, 449);
    window.show();
    return app.exec();
}
