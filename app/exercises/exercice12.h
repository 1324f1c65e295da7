// Exercise 12: an [A] father, a [B] mother, an [O] son, an [A] daughter; the pupil gives the
// second daughter's group and everyone's alleles, "?" where they cannot be known.
#pragma once

#include "figures/bloodgrouptree.h"

// The answer check: the alleles of the parents and of the first two children as they follow from
// their groups, "?" for all of the second daughter.
bool exercice12Right(const FamilyAnswers &answers);

class Exercice12 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice12();

protected:
    bool validate() override;
};
