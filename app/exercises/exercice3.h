// Exercise 3 (being built).
#pragma once

#include "framework/exercisewindow.h"

class Exercice3 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice3();

protected:
    void lockInputs() override {}
    bool validate() override { return false; }
    void showCorrection() override {}
};
