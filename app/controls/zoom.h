// The windows are designed for a 1024 × 768 screen. On a larger screen the whole program is
// laid out on a logical screen of those proportions and magnified to fill the real one, drawn
// with the screen's own pixels.
#pragma once

#include <QSizeF>

// The magnification that fits the design to a screen of that many logical pixels: the
// smaller of its two ratios to 1024 × 768, never below 1.
qreal designZoom(const QSizeF &logicalScreen);

// Magnifies every window by the design zoom of the primary screen, on top of any scale
// already given (QT_SCALE_FACTOR, the screen's device pixel ratio). Called once the
// application exists and before any window is made; returns the zoom applied.
qreal applyDesignZoom();
