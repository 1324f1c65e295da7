// Exercise 14: an [AB] father and an [O] mother; the pupil gives the second daughter's group
// and everyone's alleles.
#pragma once

#include "figures/bloodgrouptree.h"

class Exercice14 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice14();
};
