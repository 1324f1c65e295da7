// The credits window, opened by the ladybird of the menu.
#pragma once

#include "controls/designwindow.h"

class frmAuteur : public DesignWindow
{
    Q_OBJECT
public:
    frmAuteur();
};
