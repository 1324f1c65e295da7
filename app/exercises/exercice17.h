// Exercise 17: a spermatozoon and an ovum joined by two arrows to the egg cell they form;
// the pupil drags the tag of each cell's karyotype onto it, a right click on a tag shows
// that karyotype, and a list names the sex of the individual to come.
#pragma once

#include "framework/exercisewindow.h"

#include <QColor>
#include <array>

class ComboList;

// The colour of tag k (1 to 3), that of its karyotype's background: a nucleus shows the
// colour of the tag last dropped on its cell. Invalid for any other k.
QColor exercice17TagColour(int tag);

// The answer check over the tag last dropped on each cell (imgCellule(1) the egg cell,
// imgCellule(2) the ovum, imgCellule(3) the spermatozoon; 0 where none was) and the text of
// cb1: right only when each cell holds the tag of its own number and the text is "masculin".
bool exercice17Right(const std::array<int, 3> &cellTags, const QString &sex);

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
    void onTagPressed(int tag); // a press with any other button than the left
    void onCellDrop(int cell, QWidget *source, int tag);
    void paintNucleus(int cell, int tag);
    Shape *nucleusOf(int cell) const;

    std::array<Picture *, 3> imgCaryo; // the tags 1 to 3
    Shape *rond1, *rond2, *rond3;      // the nuclei of the spermatozoon, the ovum, the egg cell
    Picture *img1, *img2, *img3;       // the karyotypes of the tags 1 to 3
    Shape *cadre1;
    std::array<Label *, 3> lblRond; // the tag's number on the nucleus of cells 1 to 3: lblRond3, lblRond2, lblRond1
    Label *lblCaryotype;            // the name of the tag whose karyotype is on view
    ComboList *cb1;
    std::array<Label *, 7> lblRep;      // lblRep1 to lblRep7
    std::array<int, 3> m_cellTags = {}; // the tag last dropped on each cell, 0 while none
};
