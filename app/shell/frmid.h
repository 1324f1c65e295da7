// The identification window: surname, first name and class of the pupil.
#pragma once

#include <QWidget>

class Label;
class PushButton;
class Shape;
class TextField;

class frmId : public QWidget
{
    Q_OBJECT
public:
    frmId();

private:
    void onCommand1Click();

    Label *Label1;
    Label *Label2;
    Shape *Shape2;
    Label *Label3;
    TextField *txtNom;
    Label *Label4;
    TextField *txtPrenom;
    Label *Label5;
    TextField *txtClasse;
    Label *lblInfo;
    PushButton *Command1;
};
