// Exercise 11: two [O] parents and their three children; the pupil gives the children's groups
// and everyone's alleles.
#pragma once

#include "figures/bloodgrouptree.h"

class Exercice11 : public BloodGroupTree
{
    Q_OBJECT
public:
    Exercice11();
};
