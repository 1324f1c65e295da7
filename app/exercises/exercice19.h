// Exercise 19: colour blindness in Rémi's family. The pupil colours the twelve persons of
// the family tree by dragging the swatches of the key onto them; the correction shows a
// coloured copy of the tree beside the explanation.
#pragma once

#include "framework/exercisewindow.h"

#include <QColor>
#include <array>

class Panel;

// What a person of the tree is coloured as, by the meaning of the swatch last dropped on
// him or her; White while none was.
enum class TreeColouring { White, ColourBlind, Unaffected, Carrier, PossibleCarrier };

// What a swatch of the key gives, by its index in `couleur`: both orange swatches (unaffected
// man, unaffected woman) give Unaffected. White for any other index.
TreeColouring exercice19SwatchColouring(int swatch);

// The colour a swatch of the key shows and gives the person it is dropped on; invalid for
// any other index.
QColor exercice19SwatchColour(int swatch);

// The answer check over persons 1 to 12, in order: right only when every person is coloured
// as in the correction. A person left white is wrong.
bool exercice19Right(const std::array<TreeColouring, 12> &persons);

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

    std::array<Picture *, 5> couleur {};        // the key's swatches, the drag sources
    std::array<Shape *, 12> cadre {};           // the pupil's tree: the persons' frames
    std::array<Picture *, 12> perso {};         // the targets in the frames, which tell their colour
    Panel *frameRep = nullptr;                  // the correction: coloured copy and text
    std::array<TreeColouring, 12> m_persons {}; // what the pupil coloured each person as
};
