// Exercise 4: one human chromosome under the scanning electron microscope and as a
// schematic; the pupil names a chromatid and the centromere.
#pragma once

#include "framework/exercisewindow.h"
#include "controls/inputs.h"

class Exercice4 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice4();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    Picture *Image4, *Image5;
    TextField *txt1, *txt2;
    Label *lblRep1, *lblRep2;
};
