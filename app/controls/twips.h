// Geometry in twips, as the windows are designed: 15 twips make one pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// A design box: left, top, width, height in twips.
struct Twips
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int twipsPerPixel = 15;

// Twips to pixels, rounded half away from zero.
inline int px(int twips)
{
    return static_cast<int>(std::lround(twips / double(twipsPerPixel)));
}

inline QRect px(const Twips &box)
{
    return QRect(px(box.left), px(box.top), px(box.width), px(box.height));
}

inline QPoint px(int xTwips, int yTwips)
{
    return QPoint(px(xTwips), px(yTwips));
}
