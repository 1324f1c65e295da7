// Exercise 7: the karyotypes of an egg cell and of an embryonic cell, and three proposals;
// the pupil presses the proposal that a skin cell of the newborn carries. A press on any
// of the five small karyotypes shows it enlarged, with its title.
#pragma once

#include "framework/exercisewindow.h"
#include "figures/karyotype.h"

#include <array>

class Panel;

// The five karyotypes, small and enlarged: 1 to 3 the proposals, 4 the egg cell,
// 5 the embryonic cell.
KaryotypeSpec exercice7Karyotype(int picture);

// Where the correction's picture Image13 draws the first proposal, so that the red circle
// drawn over it lies round X and Y.
QRectF exercice7CorrectionKaryotypeBox(const QRectF &picture);

// The answer check: right only when the last proposal pressed is the first (0: none pressed).
bool exercice7Right(int chosenKaryotype);

class Exercice7 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice7();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    void onSmallPicturePressed(int picture);

    std::array<Picture *, 5> m_small = {};       // img1 to img5
    std::array<Picture *, 5> m_enlarged = {};    // Image1 to Image5
    Label *lblCaryo = nullptr;
    Panel *frameRep = nullptr;
    qint16 chosenKaryotype = 0;                  // the last proposal pressed, 0 while none
};
