// Exercise 16: the karyotypes of two sex cells, 22 + X and 22 + Y; under each one three
// lists say which cell it can come from, how many chromosomes it holds and what it decides
// about the sex of the child.
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>
#include <array>

class ComboList;
class Panel;

// Which of the six answers, the texts of Combo1 to Combo6, are right.
std::array<bool, 6> exercice16Marks(const QStringList &texts);
// The answer check: right only when all six are.
bool exercice16Right(const QStringList &texts);

class Exercice16 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice16();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    QStringList answers() const;
    std::array<ComboList *, 6> lists() const;
    std::array<Label *, 6> corrections() const;

    ComboList *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6;
    Panel *Frame2;
    Label *lblRep1, *lblRep2, *lblRep3, *lblRep4, *lblRep5, *lblRep6; // one per list
};
