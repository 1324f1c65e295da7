// A full-screen window without frame that only the program may close: a close asked by
// the window manager (Alt+F4) is refused, so that the window's own buttons stay its only way out.
#pragma once

#include "controls/designwindow.h"

class SealedWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit SealedWindow(const char *name, const QColor &background);

    // Closes the window on the program's own behalf; it is deleted afterwards.
    void closeWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closeAllowed = false;
};

// Ends the program at once: every open window closes, sealed ones included, and the
// event loop stops.
void endProgram();

// True once endProgram() has begun.
bool programEnding();

// For a process that plays the program more than once (the long runs of the tests): the
// program starts again, its windows sealed as at the first start.
void beginProgramAgain();
