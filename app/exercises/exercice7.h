// Exercise 7: the karyotypes of an egg cell and of an embryonic cell, and three proposals;
// the pupil presses the proposal that a skin cell of the newborn carries. A press on any
// of the five small karyotypes shows it enlarged, with its title.
#pragma once

#include "framework/exercisewindow.h"

#include <array>

class Panel;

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
    std::array<Picture *, 5> smallPictures() const { return {img1, img2, img3, img4, img5}; }
    std::array<Picture *, 5> enlargedPictures() const { return {Image1, Image2, Image3, Image4, Image5}; }

    Picture *img1, *img2, *img3, *img4, *img5;           // the small karyotypes, pressed
    Picture *Image1, *Image2, *Image3, *Image4, *Image5; // the same, enlarged
    Label *lblCaryo;
    Panel *frameRep;
    qint16 chosenKaryotype = 0; // the last proposal pressed, 0 while none
};
