#include "exercises/exercice6.h"

namespace {
FrameDesign design()
{
    FrameDesign d;
    d.number = 6;
    d.heading = QStringLiteral("Exercice 6");
    d.titleBox = {5475, 600, 4305, 510};
    return d;
}
}

Exercice6::Exercice6()
    : ExerciseWindow("Exercice6", design())
{
}
