// The identification window: surname, first name and class of the pupil.
#pragma once

#include "controls/designwindow.h"

class Label;
class TextField;

class frmId : public DesignWindow
{
    Q_OBJECT
public:
    frmId();

private:
    void onCommand1Click();

    TextField *txtNom;
    TextField *txtPrenom;
    TextField *txtClasse;
    Label *lblInfo;
};
