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

private:
    void onTimer1Tick();
    void onImage1Click();

    Picture *Image1;
    Label *Label3;
    Label *lblSuite;
    QTimer *Timer1;
};
