#include "controls/sealedwindow.h"

#include "controls/secondclick.h"
#include "controls/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

namespace {
bool s_ending = false;
}

SealedWindow::SealedWindow(const char *name, const QColor &background)
    : DesignWindow(Fit::FullScreen, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, background);
    setProgramIcon(this);
    SecondClick::watch();
}

void SealedWindow::closeWindow()
{
    m_closeAllowed = true;
    SecondClick::windowClosing();
    close();
}

void SealedWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeAllowed || s_ending)
        event->accept();
    else
        event->ignore();
}

void endProgram()
{
    s_ending = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        QPointer<QWidget> guard(w);
        if (guard && guard->isVisible())
            guard->close();
    }
    QCoreApplication::quit();
}

bool programEnding()
{
    return s_ending;
}

void beginProgramAgain()
{
    s_ending = false;
}
