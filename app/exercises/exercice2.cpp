#include "exercises/exercice2.h"

namespace {
FrameDesign design()
{
    FrameDesign d;
    d.number = 2;
    d.heading = QStringLiteral("Exercice 2");
    d.titleBox = {5475, 600, 4305, 510};
    return d;
}
}

Exercice2::Exercice2()
    : ExerciseWindow("Exercice2", design())
{
}
