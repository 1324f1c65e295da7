// Exercise 13: every group is given, codominance of A and B; the pupil gives everyone's alleles.
#pragma once

#include "figures/bloodgrouptree.h"

class Exercice13 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice13();
};
