// The program's own look, the same on every desktop: widget style, palette and fonts.
#pragma once

class QApplication;

// Sets the style, the palette and the default font, and registers the bundled faces it needs.
void applyAppearance(QApplication &app);
