// Exercise 17: a spermatozoon and an ovum joined by two arrows to the egg cell they form;
// the pupil drags the tag of each cell's karyotype onto it, a right click on a tag shows
// that karyotype, and a list names the sex of the individual to come.
#pragma once

#include "framework/exercisewindow.h"

#include <QColor>
#include <array>

class ComboList;
class DragDrop;

// The colour of tag k (1 to 3), that of its karyotype's background; invalid for any other k.
QColor exercice17TagColour(int tag);

// The answer check: the fills of rond1 (spermatozoon), rond2 (ovum), rond3 (egg cell) and
// the text of cb1; right only when each nucleus has the colour of its own tag and the
// text is "masculin".
bool exercice17Right(const std::array<QColor, 3> &nuclei, const QString &sex);

class Exercice17 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice17();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    void onTagPressed(int tag);                    // a press with any other button than the left
    void onCellDrop(int cell, QWidget *source, int tag);
    Shape *nucleusOf(int cell) const;

    std::array<Picture *, 3> imgCaryo;             // tags 1 to 3
    std::array<Picture *, 3> imgCellule;           // cells 1 to 3
    Shape *rond1, *rond2, *rond3;
    std::array<Picture *, 3> karyotypes;           // img1 to img3
    Shape *cadre1;
    ComboList *cb1;
    std::array<Label *, 7> lblRep;                 // lblRep1 to lblRep7
    DragDrop *dragDrop;
};
