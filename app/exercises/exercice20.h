// Exercise 20: a crossing table for albinism. Both parents carry the alleles A and a; the
// pupil picks the allele of each of the four gametes, which fills the egg cells they make,
// then ticks the egg cell that would give an albino child.
#pragma once

#include "framework/exercisewindow.h"

#include <QString>
#include <array>

class CheckBox;
class ComboList;
class Panel;
class Shape;

// What the pupil has answered: the texts of the four lists and the four egg-cell boxes
// (Check1: ovule 1 × sperm 1, Check2: ovule 1 × sperm 2, Check3: ovule 2 × sperm 1,
// Check4: ovule 2 × sperm 2).
struct CrossingAnswer
{
    QString ovule1, ovule2, sperm1, sperm2;
    std::array<bool, 4> ticked = {};
};

enum class CrossingVerdict {
    Right,
    Wrong,     // the window's own error message
    AllTicked, // wrong, told with the common error message
};

// The answer check, rule by rule in this order: all four boxes ticked; a list left empty;
// a list holding anything but "A" or "a"; a parent giving the same allele twice; then the
// box of the albino egg cell, and it alone, must be ticked.
CrossingVerdict exercice20Verdict(const CrossingAnswer &answer);

class Exercice20 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice20();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    void buildParents();
    void buildTable();
    void buildCorrection();
    // A pick in a gamete's list: its band and the two egg cells it makes (1 to 4) take the
    // allele, on the ovule's side of their pair or on the sperm's.
    void onPicked(const ComboList *list, Shape *gameteBand, bool ovule, const std::array<int, 2> &eggCells);

    ComboList *cbOvule1, *cbOvule2, *cbSperm1, *cbSperm2;
    Shape *ShapeOvule1, *ShapeOvule2, *ShapeSp1, *ShapeSp2; // the gametes' bands
    std::array<Shape *, 4> Shape1Cellule;                   // Shape1Cellule1 to 4: the ovule's band in each egg cell
    std::array<Shape *, 4> Shape2Cellule;                   // Shape2Cellule1 to 4: the sperm's band
    std::array<Label *, 4> lblCelluleAl1;                   // lblCellule1Al1 to lblCellule4Al1: the ovule's letter
    std::array<Label *, 4> lblCelluleAl2;                   // lblCellule1Al2 to lblCellule4Al2: the sperm's letter
    std::array<CheckBox *, 4> Check;                        // Check1 to Check4
    Panel *Frame1;
    CheckBox *Checkrep = nullptr; // built with the correction
};
