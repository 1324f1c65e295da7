// Exercise 10: the blood groups, the molecules A and B of the red cells and the alleles of
// the gene on chromosome pair 9. For each of four individuals the pupil steps through the
// red-cell pictures with a button and names the blood group in a list.
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>
#include <array>

class ComboList;
class PushButton;

// The red-cell picture on show for each individual: 0 while none, 1 to 4.
using ShownCells = std::array<int, 4>;

// The picture the next click on a stepping button shows: 1, 2, 3, 4, then 1 again.
int nextCellPicture(int shown);

// The answer check: the picture on show and the text of the list of individuals 1 to 4;
// right only when every picture and every blood group is the right one.
bool exercice10Right(const ShownCells &shown, const QStringList &groups);

class Exercice10 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice10();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    void onStep(int individual);
    void showCell(int individual, int picture);

    // By individual, from 1 to 4.
    std::array<ComboList *, 4> cb {};               // cb1 to cb4
    std::array<PushButton *, 4> cmd {};             // cmd1 to cmd4
    std::array<Label *, 4> lblRep {};               // lblRep1 to lblRep4
    std::array<std::array<Picture *, 4>, 4> img {}; // img1Ind n to img4Ind n
    ShownCells m_shown {};
};
