// The title window: the program's name over a chromosome; a click on the picture goes on.
#pragma once

#include <QWidget>

class QTimer;

class Label;
class Picture;

class frmPresentation : public QWidget
{
    Q_OBJECT
public:
    frmPresentation();

    // Starts drawing the window's picture on another core; call it once QApplication exists,
    // before the appearance is applied, when this window is the program's first.
    static void prepare();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onTimer1Tick();
    void onImage1Click();

    Picture *Image1;
    Label *Label3;
    Label *lblSuite;
    QTimer *Timer1;
    bool m_painted = false;
};
