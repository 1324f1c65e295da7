#include "exercises/exercice5.h"

namespace {
FrameDesign design()
{
    FrameDesign d;
    d.number = 5;
    d.heading = QStringLiteral("Exercice 5");
    d.titleBox = {5475, 600, 4305, 510};
    return d;
}
}

Exercice5::Exercice5()
    : ExerciseWindow("Exercice5", design())
{
}
