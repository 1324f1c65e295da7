#include "controls/windows.h"

#include <QIcon>
#include <clocale>
#include <cstring>
#if defined(Q_OS_UNIX)
#    include <langinfo.h>
#endif

namespace {

// The program's icon, drawn once at the sizes the display is given for every window
// (those it gets for an icon without sizes of its own): each new window then sends
// ready-made images instead of having the drawing rendered again.
QIcon programIcon()
{
    const QIcon drawing(QStringLiteral(":/assets/program/helixor3.svg"));
    QIcon icon;
    for (const int side : {16, 32, 64, 128})
        icon.addPixmap(drawing.pixmap(QSize(side, side)));
    return icon;
}

} // namespace

void setProgramIcon(QWidget *window)
{
    static const QIcon icon = programIcon();
    window->setWindowIcon(icon);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void keepTitlesInUtf8()
{
#if defined(Q_OS_UNIX)
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}
