// Exercise 5: the karyotypes of a man and of a woman side by side; the pupil completes
// a short text with seven lists: whose each karyotype is, how many chromosomes the human
// species has and how the two differ.
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>

class ComboList;
class Shape;

// The answer check: the texts of cb1 to cb7, in order; right only when all are the expected ones.
bool exercice5Right(const QStringList &texts);

class Exercice5 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice5();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    ComboList *cb1, *cb2, *cb3, *cb4, *cb5, *cb6, *cb7;
    Shape *cadreRep;
    Label *lblRep;
};
