// The notice about the screen size.
#pragma once

#include <QWidget>

class frmInfo1 : public QWidget
{
    Q_OBJECT
public:
    frmInfo1();

private:
    void onCmdOKClick();
};
