// The pictures of exercise 9, drawn in code: the graph of the chromosomal material of a cell
// over time, the dashed arrows that point into it, and the four cells A to D.
#pragma once

#include "controls/picture.h"

#include <QColor>
#include <QSize>

namespace Exercice9Pictures {

// The two greens of the graph, which its key repeats exactly.
inline const QColor interphaseGreen {0x42, 0x82, 0x57};
inline const QColor divisionGreen {0xa4, 0xce, 0xa5};

// The graph is designed at this size, in pixels.
constexpr QSize graphSize(372, 267);

// Where the graph lies along its time axis, in its own pixels, from left to right: the
// first level-1 stretch, the rise, the level-2 plateau, the division band (the level holds
// at 2, then falls to 1) and the level-1 stretch after it.
namespace Graph {
constexpr double axisX = 40, axisY = 250; // the origin
constexpr double unit = 64;               // one arbitrary unit, in pixels
constexpr double riseFrom = 120, riseTo = 175;
constexpr double divisionFrom = 232, divisionTo = 300;
constexpr double fallFrom = 262, fallTo = 268;
constexpr double end = 358;
} // namespace Graph

PictureDrawing graph();
PictureDrawing arrowDown();
PictureDrawing arrowUp();

// The cells: long single threads in a nucleus (A), short double rods (B), short single rods
// (C), long double threads in a nucleus (D).
PictureDrawing cellA();
PictureDrawing cellB();
PictureDrawing cellC();
PictureDrawing cellD();

} // namespace Exercice9Pictures
