// Exercise 1, heredity and individual traits: three family portraits, and a two-sentence
// text completed with three lists (whose ears, whose nose, what such traits are called).
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>

class ComboList;

// The answer check over plain texts: cb1, cb2 and cb3 in that order.
bool exercice1Right(const QStringList &texts);

class Exercice1 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice1();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    ComboList *cb1, *cb2, *cb3;
    Shape *cadreRep;
    Label *lblRep;
};
