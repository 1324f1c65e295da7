// Exercise 3: a garlic root cell, photographed and drawn; the pupil types the name of each
// part the red lines point to.
#pragma once

#include "framework/exercisewindow.h"

#include <QList>
#include <QStringList>

class TextField;

// Which of the captions Text1 to Text4, given in that order, are right; each is judged on
// its own, for the correction names only the wrong ones.
QList<bool> exercice3CaptionsRight(const QStringList &texts);

// The answer check over the same texts: right only when all four captions are.
bool exercice3Right(const QStringList &texts);

class Exercice3 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice3();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    QStringList typedCaptions() const;

    TextField *Text1, *Text2, *Text3, *Text4;
    Label *lblRep1, *lblRep2, *lblRep3, *lblRep4;
};
