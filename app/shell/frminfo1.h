// The notice about the screen size.
#pragma once

#include <QWidget>

class Label;
class PushButton;

class frmInfo1 : public QWidget
{
    Q_OBJECT
public:
    frmInfo1();

private:
    void onCmdOKClick();

    Label *lbl1;
    Label *Label1;
    PushButton *cmdOK;
};
