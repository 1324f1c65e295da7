// The four design font families, mapped to the bundled Liberation faces at pixel size.
#pragma once

#include <QFont>

enum class FontFamily { Arial, MsSansSerif, TimesNewRoman, CourierNew };

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// A design font: family, point size, style; converted at 96 dpi (pt × 4/3 pixels).
QFont designFont(FontFamily family, double points, int style = Regular);

inline QFont arial(double points, int style = Regular) { return designFont(FontFamily::Arial, points, style); }
inline QFont msSans(double points, int style = Regular) { return designFont(FontFamily::MsSansSerif, points, style); }
inline QFont times(double points, int style = Regular) { return designFont(FontFamily::TimesNewRoman, points, style); }
inline QFont courier(double points, int style = Regular) { return designFont(FontFamily::CourierNew, points, style); }

// Registers the bundled faces with the application; call once, after QApplication exists.
void loadBundledFonts();
