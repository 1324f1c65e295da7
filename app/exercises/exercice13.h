// Exercise 13: every group is given, codominance of A and B; the pupil gives everyone's alleles.
#pragma once

#include "figures/bloodgrouptree.h"

// The answer check: everyone's alleles as they follow from the groups, "?" for the son's second.
bool exercice13Right(const FamilyAnswers &answers);

class Exercice13 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice13();

protected:
    bool validate() override;
};
