// The four design font families, mapped to the bundled Liberation faces at pixel size.
#pragma once

#include <QFont>

enum class FontFamily { Arial, MsSansSerif, TimesNewRoman, CourierNew };

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// A design font: family, point size, style; converted at 96 dpi (pt × 4/3 pixels).
// The bundled face it needs is registered with the application before it is returned, so
// that Qt never has to fake a bold or an italic.
QFont designFont(FontFamily family, double points, int style = Regular);

inline QFont arial(double points, int style = Regular)
{
    return designFont(FontFamily::Arial, points, style);
}
inline QFont msSans(double points, int style = Regular)
{
    return designFont(FontFamily::MsSansSerif, points, style);
}
inline QFont times(double points, int style = Regular)
{
    return designFont(FontFamily::TimesNewRoman, points, style);
}
inline QFont courier(double points, int style = Regular)
{
    return designFont(FontFamily::CourierNew, points, style);
}

// Starts reading the system's font configuration on another core. Call it first thing in
// main(), before QApplication: it then overlaps the connection to the display.
void startFontConfigurationLoad();

// Registers every bundled face not registered yet; call it after QApplication exists, at a
// quiet moment (each registration makes Qt rebuild its font list).
void loadBundledFonts();
