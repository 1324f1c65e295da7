// Exercise 19: colour blindness in Rémi's family. The pupil colours the twelve persons of
// the family tree by dragging the swatches of the key onto them; the correction shows a
// coloured copy of the tree beside the explanation.
#pragma once

#include "framework/exercisewindow.h"

#include <QColor>
#include <QList>
#include <array>

class Panel;

// The colour a swatch of the key gives, by its index in `couleur`; invalid for any other.
// Both orange swatches (unaffected man, unaffected woman) give the same colour.
QColor exercice19SwatchColour(int swatch);

// The answer check: the fills of persons 1 to 12, in order; right only when every person
// has the colour of the correction. An uncoloured person keeps white and is wrong.
bool exercice19Right(const QList<QColor> &fills);

class Exercice19 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice19();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    // A swatch dropped on a person's target: the person's frame takes the swatch's colour.
    void onPersoDrop(int person, QWidget *swatch, int swatchIndex);

    std::array<Picture *, 5> couleur{};   // the key's swatches, the drag sources
    std::array<Shape *, 12> cadre{};      // the pupil's tree: the persons' frames
    std::array<Picture *, 12> perso{};    // the drop targets inside the frames
    Panel *frameRep = nullptr;            // the correction: coloured copy and text
};
