// Exercise 4: one human chromosome under the scanning electron microscope and as a
// schematic; the pupil names a chromatid and the centromere.
#pragma once

#include "framework/exercisewindow.h"

#include <QStringList>

class TextField;

// The answer check over plain texts: txt1 then txt2; right when the first is "chromatide"
// and the second "centromère", with or without its accent.
bool exercice4Right(const QStringList &texts);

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
    TextField *txt1, *txt2;
    Label *lblRep1, *lblRep2;
};
