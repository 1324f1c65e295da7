// runtimecheck: shows that the Fondalis runtime kit is installed, then ends.
#include "runtimecheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runtimecheck::run();
}
