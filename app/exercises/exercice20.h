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
struct CrossingAnswer {
    QString ovule1, ovule2, sperm1, sperm2;
    std::array<bool, 4> ticked = {};
};

enum class CrossingVerdict {
    Right,
    Wrong,        // the window's own error message
    AllTicked,    // wrong, told with the common error message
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
    // A gamete's list, its own band and what it gives to the two egg cells it makes.
    struct Gamete {
        ComboList *list = nullptr;
        Shape *band = nullptr;
        std::array<Shape *, 2> eggBands = {};
        std::array<Label *, 2> eggLetters = {};
    };
    void buildParents();
    void buildTable();
    void buildCorrection();
    void onPicked(const Gamete &gamete);

    Gamete m_ovule1, m_ovule2, m_sperm1, m_sperm2;
    std::array<CheckBox *, 4> m_checks = {};   // Check1 to Check4
    Panel *Frame1 = nullptr;
    CheckBox *Checkrep = nullptr;
};
