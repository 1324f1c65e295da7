// The title window: the program's name over a chromosome; a click on the picture goes on, and
// so do Return and Space, for a pupil without a mouse.
#pragma once

#include "controls/designwindow.h"

class Label;
class Picture;

class frmPresentation : public DesignWindow
{
    Q_OBJECT
public:
    frmPresentation();

    // Starts drawing the window's picture on another core; call it once QApplication exists,
    // before the appearance is applied, when this window is the program's first.
    static void prepare();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onTimer1Tick();
    void onImage1Click();

    Picture *Image1;
    Label *lblSuite;
    bool m_painted = false;
};
