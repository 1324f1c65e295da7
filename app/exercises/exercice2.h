// Exercise 2 (being built).
#pragma once

#include "framework/exercisewindow.h"

class Exercice2 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice2();

protected:
    void lockInputs() override {}
    bool validate() override { return false; }
    void showCorrection() override {}
};
