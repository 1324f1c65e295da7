// The notice about the screen size.
#pragma once

#include "controls/designwindow.h"

class frmInfo1 : public DesignWindow
{
    Q_OBJECT
public:
    frmInfo1();

private:
    void onCmdOKClick();
};
