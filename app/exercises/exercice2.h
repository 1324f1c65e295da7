// Exercise 2: a cloning experiment on rabbits, whose caption the pupil completes with
// eight drop-down lists; the grey young turns out to be the clone of the nucleus donor.
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>

class ComboList;

// The answer check over plain texts: cb1, cb2, cb3, cb4, cb5, cb6, cb8 and cb9 in that order;
// right only when all are the expected ones.
bool exercice2Right(const QStringList &texts);

class Exercice2 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice2();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    ComboList *cb1, *cb2, *cb3, *cb4, *cb5, *cb6, *cb8, *cb9;
    Label *lblRep1, *lblRep2, *lblRep3, *lblRep4, *lblRep5, *lblRep6, *lblRep8, *lblRep9;
};
