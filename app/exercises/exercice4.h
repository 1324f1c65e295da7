// Exercise 4 (being built).
#pragma once

#include "framework/exercisewindow.h"

class Exercice4 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice4();

protected:
    void lockInputs() override {}
    bool validate() override { return false; }
    void showCorrection() override {}
};
