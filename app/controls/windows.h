// Helpers shared by every top-level window: the program icon, the background.
#pragma once

#include <QWidget>

// Gives the window the program's icon.
void setProgramIcon(QWidget *window);

// Fills the window's background with a colour.
void setBackground(QWidget *widget, const QColor &color);

// Called once the application exists. X11 is given each window's title twice: as UTF-8, and
// (WM_NAME) in the encoding of the program's locale, which Xlib converts from its multibyte
// text. Under a locale of no UTF-8 (LANG=C) that text is taken byte for byte as Latin-1, and
// "Génétique 3ème" shows as "GÃ©nÃ©tique 3Ã¨me" to whatever reads WM_NAME. The program reads
// and writes no text of the locale's: its character type is made UTF-8's there.
void keepTitlesInUtf8();
