// Exercise 1 (being built).
#pragma once

#include "framework/exercisewindow.h"

class Exercice1 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice1();

protected:
    void lockInputs() override {}
    bool validate() override { return false; }
    void showCorrection() override {}
};
