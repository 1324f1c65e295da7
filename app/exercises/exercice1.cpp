#include "exercises/exercice1.h"

namespace {
FrameDesign design()
{
    FrameDesign d;
    d.number = 1;
    d.heading = QStringLiteral("Exercice 1");
    d.titleBox = {5475, 600, 4305, 510};
    return d;
}
}

Exercice1::Exercice1()
    : ExerciseWindow("Exercice1", design())
{
}
