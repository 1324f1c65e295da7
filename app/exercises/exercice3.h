// Exercise 3: a garlic root cell, photographed and drawn; the pupil types the name of each
// part the red lines point to.
#pragma once

#include "framework/exercisewindow.h"
#include "controls/inputs.h"

#include <array>

class Exercice3 : public ExerciseWindow
{
    Q_OBJECT
public:
    Exercice3();

protected:
    void lockInputs() override;
    bool validate() override;
    void showCorrection() override;

private:
    // One caption of the figure: the field typed in, its expected word, its red answer.
    struct Caption {
        TextField *field;
        QString expected;
        Label *answer;
        bool right() const;
    };

    Picture *Image1, *Image3;
    TextField *Text1, *Text2, *Text3, *Text4;
    Label *lblRep1, *lblRep2, *lblRep3, *lblRep4;
    std::array<Caption, 4> m_captions;
};
