// Exercise 18: the mother cell of a spermatozoon with its two chromosomes 9 (alleles A and
// O) and its chromosomes X and Y; the pupil drags into the spermatozoon's four places the
// chromosomes it receives, and "Effacer" empties them again.
#pragma once

#include "framework/exercisewindow.h"

#include <array>

class Panel;
class PushButton;

// The answer check over the four place values (0: empty; 1: chromosome 9 with A, 2: 9 with
// O, 3: X, 4: Y): right when the places hold exactly one chromosome 9 and exactly one sex
// chromosome, and nothing else.
bool exercice18Right(const std::array<int, 4> &places);

class Exercice18 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice18();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    void onPlaceDrop(int place, QWidget *source, int chromosome);
    void onEffacer();

    std::array<Picture *, 4> Image1;  // the chromosomes 1 to 4 of the mother cell
    std::array<Picture *, 4> img;     // the places 1 to 4
    std::array<int, 4> m_places = {}; // the chromosome in each place, 0 when empty
    PushButton *cmdEffacer;
    Panel *frameRep;
};
