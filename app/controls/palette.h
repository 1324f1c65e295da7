// Palette helpers: colours that hold while a control is enabled, and the disabled grey.
#pragma once

#include <QColor>
#include <QPalette>

// The colour a disabled label or list text is drawn in.
inline const QColor disabledTextColor{0x80, 0x80, 0x80};

// Sets a role for the active and inactive groups, leaving the disabled look alone.
inline void setActiveColor(QPalette &pal, QPalette::ColorRole role, const QColor &color)
{
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
}
