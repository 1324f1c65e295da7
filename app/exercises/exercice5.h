// Exercise 5 (being built).
#pragma once

#include "framework/exercisewindow.h"

class Exercice5 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice5();

protected:
    void lockInputs() override {}
    bool validate() override { return false; }
    void showCorrection() override {}
};
