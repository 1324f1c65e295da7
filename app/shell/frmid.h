// The identification window: surname, first name and class of the pupil.
#pragma once

#include <QWidget>

class Label;
class TextField;

class frmId : public QWidget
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
