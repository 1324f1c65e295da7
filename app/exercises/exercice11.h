// Exercise 11: two [O] parents and their three children; the pupil gives the children's groups
// and everyone's alleles.
#pragma once

#include "figures/bloodgrouptree.h"

// The answer check: every child [O], everyone O and O.
bool exercice11Right(const FamilyAnswers &answers);

class Exercice11 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice11();

protected:
    bool validate() override;
};
