#include "exercises/exercice3.h"

namespace {
FrameDesign design()
{
    FrameDesign d;
    d.number = 3;
    d.heading = QStringLiteral("Exercice 3");
    d.titleBox = {5475, 600, 4305, 510};
    return d;
}
}

Exercice3::Exercice3()
    : ExerciseWindow("Exercice3", design())
{
}
