// Exercise 15: the two chromosomes 9 of a person of blood group [AB]; in a list beside each
// one the pupil picks the allele it carries, and the pick colours its band.
#pragma once

#include "framework/exercisewindow.h"

#include <QString>

class ComboList;
class Panel;
class Shape;

// The answer check: the texts of Combo1 and Combo2; right for A with B, in either order.
bool exercice15Right(const QString &allele1, const QString &allele2);

class Exercice15 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice15();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    // A pick in a list shows the band of its allele on the chromosome beside it.
    void onPicked(const ComboList *list, Shape *bandA, Shape *bandB, Shape *bandO);

    ComboList *Combo1, *Combo2;
    Shape *ShapeA1, *ShapeB1, *ShapeO1; // the bands of chromosome 1, one per allele
    Shape *ShapeA2, *ShapeB2, *ShapeO2;
    Panel *frameRep;
    Shape *cadreRep;
    Label *lblRep;
};
