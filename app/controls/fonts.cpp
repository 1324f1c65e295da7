#include "controls/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <cmath>

QFont designFont(FontFamily family, double points, int style)
{
    // MS Sans Serif goes to Liberation Sans too: fontconfig would pick a wider face and clip texts.
    QString name;
    switch (family) {
    case FontFamily::Arial:
    case FontFamily::MsSansSerif: name = QStringLiteral("Liberation Sans"); break;
    case FontFamily::TimesNewRoman: name = QStringLiteral("Liberation Serif"); break;
    case FontFamily::CourierNew: name = QStringLiteral("Liberation Mono"); break;
    }
    QFont font(name);
    font.setPixelSize(static_cast<int>(std::lround(points * 4.0 / 3.0)));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setKerning(false); // the designs were laid out without kerning
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void loadBundledFonts()
{
    QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")});
    while (it.hasNext())
        QFontDatabase::addApplicationFont(it.next());
}
