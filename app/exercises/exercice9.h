// Exercise 9: the graph of the chromosomal material of a cell over time and four cells A
// to D; the pupil completes the legend with eleven lists (which cell at each marked moment,
// what each cell shows, which green is which phase, the word of the sentence).
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>
#include <array>

class ComboList;

// The answer check: the texts of cb1 to cb11, in order; right only when all are the expected ones.
bool exercice9Right(const QStringList &texts);

class Exercice9 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice9();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    std::array<ComboList *, 11> lists() const { return {cb1, cb2, cb3, cb4, cb5, cb6, cb7, cb8, cb9, cb10, cb11}; }
    std::array<Label *, 11> answers() const
    {
        return {lblRep1, lblRep2, lblRep3, lblRep4, lblRep5, lblRep6, lblRep7, lblRep8, lblRep9, lblRep10, lblRep11};
    }

    ComboList *cb1, *cb2, *cb3, *cb4, *cb5, *cb6, *cb7, *cb8, *cb9, *cb10, *cb11;
    // The red answers of the correction, each beside the list it answers.
    Label *lblRep1, *lblRep2, *lblRep3, *lblRep4, *lblRep5, *lblRep6;
    Label *lblRep7, *lblRep8, *lblRep9, *lblRep10, *lblRep11;
};
