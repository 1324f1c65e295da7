// Exercise 14: an [AB] father and an [O] mother; the pupil gives the second daughter's group
// and everyone's alleles.
#pragma once

#include "figures/bloodgrouptree.h"

// The answer check: everyone's alleles as they follow from the groups, "?" for the second
// daughter's second allele and for her group.
bool exercice14Right(const FamilyAnswers &answers);

class Exercice14 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice14();

protected:
    bool validate() override;
};
