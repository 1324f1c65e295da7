// Exercise 6 (being built).
#pragma once

#include "framework/exercisewindow.h"

class Exercice6 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice6();

protected:
    void lockInputs() override {}
    bool validate() override { return false; }
    void showCorrection() override {}
};
