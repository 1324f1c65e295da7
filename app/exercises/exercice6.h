// Exercise 6: the karyotype of a girl with trisomy 21; the pupil completes a short text
// with six lists: what the picture is, the sex, which trisomy, how many chromosomes 21.
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>

class ComboList;
class Shape;

// The answer check: the texts of cb1 to cb6, in order; right only when all are the expected ones.
bool exercice6Right(const QStringList &texts);

class Exercice6 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice6();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    ComboList *cb1, *cb2, *cb3, *cb4, *cb5, *cb6;
    Shape *cadreRep;
    Label *lblRep;
};
