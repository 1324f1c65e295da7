// The program's own look, the same on every desktop: widget style, palette and fonts.
#pragma once

class QApplication;

// Sets the style, the palette, the default font and loads the bundled fonts.
void applyAppearance(QApplication &app);
