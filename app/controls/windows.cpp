#include "controls/windows.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

void setProgramIcon(QWidget *window)
{
    static const QIcon icon(QStringLiteral(":/assets/program/helixor3.svg"));
    window->setWindowIcon(icon);
}

void setClientAreaCentred(QWidget *window, int widthTwips, int heightTwips)
{
    const QSize size(px(widthTwips), px(heightTwips));
    window->resize(size);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}
