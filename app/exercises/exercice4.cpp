#include "exercises/exercice4.h"

namespace {
FrameDesign design()
{
    FrameDesign d;
    d.number = 4;
    d.heading = QStringLiteral("Exercice 4");
    d.titleBox = {5475, 600, 4305, 510};
    return d;
}
}

Exercice4::Exercice4()
    : ExerciseWindow("Exercice4", design())
{
}
