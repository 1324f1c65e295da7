// Exercise 12: an [A] father, a [B] mother, an [O] son, an [A] daughter; the pupil gives the
// second daughter's group and everyone's alleles, "?" where they cannot be known.
#pragma once

#include "figures/bloodgrouptree.h"

class Exercice12 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice12();
};
