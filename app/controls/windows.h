// Helpers shared by every top-level window: the program icon, the background.
#pragma once

#include <QWidget>

// Gives the window the program's icon.
void setProgramIcon(QWidget *window);

// Fills the window's background with a colour.
void setBackground(QWidget *widget, const QColor &color);
