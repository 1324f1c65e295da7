// Exercise 8: a mother cell with four coloured chromosomes divides into two daughter
// cells; beside each daughter cell a grid of ten check boxes, one per chromosome colour,
// draws and removes that chromosome in it.
#pragma once

#include "framework/exercisewindow.h"

#include <QList>
#include <array>

class CheckBox;
class Panel;

// The answer check over the ticks of chk1C1 to chk10C1, then chk1C2 to chk10C2: right only
// when each daughter cell holds exactly the mother's chromosomes 6, 7, 8 and 10.
bool exercice8Right(const QList<bool> &ticks);

class Exercice8 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice8();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    std::array<CheckBox *, 20> chk = {}; // chk1C1 to chk10C1, then chk1C2 to chk10C2
    Panel *frameRep;
    Label *lblRep;
};
