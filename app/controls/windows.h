// Helpers shared by every top-level window: the program icon, a fixed client area centred
// on the screen.
#pragma once

#include "controls/twips.h"

#include <QWidget>

// Gives the window the program's icon.
void setProgramIcon(QWidget *window);

// Sets the client area (twips) and centres the window on its screen.
void setClientAreaCentred(QWidget *window, int widthTwips, int heightTwips);

// Fills the window's background with a colour.
void setBackground(QWidget *widget, const QColor &color);
