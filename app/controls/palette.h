// Palette helpers: colours that hold while a control is enabled, and the disabled grey.
#pragma once

#include <QColor>
#include <QPalette>

// The colour a disabled label or list text is drawn in.
inline const QColor disabledTextColor {0x80, 0x80, 0x80};

// Sets a role for the active and inactive groups, leaving the disabled look alone.
inline void setActiveColor(QPalette &pal, QPalette::ColorRole role, const QColor &color)
{
    pal.setColor(QPalette::Active, role, color);
    pal.setColor(QPalette::Inactive, role, color);
}

// A sunken frame draws its lower and right edges in the light colours: on the white pages of
// the exercises a white edge would leave a field, a list or a box half outlined.
inline void setEdgesForWhitePage(QPalette &pal)
{
    pal.setColor(QPalette::Light, QColor(0xc8, 0xc8, 0xc8));
    pal.setColor(QPalette::Midlight, QColor(0xe8, 0xe8, 0xe8));
}
