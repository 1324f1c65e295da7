// The kit's widget style: the classic Windows style, zoomed with the window. Where a widget's
// window is zoomed, or a painter has a fractional number of device pixels per pixel, the sizes
// the style gives the fields, lists, check boxes and buttons grow with the zoom, and their frames,
// bevels, arrows, check marks, focus frames and scroll bars are drawn in the Windows shades with
// each 1-px line a whole number of device pixels wide on every side. Elsewhere (zoom 1, whole
// device pixels) the Windows style runs untouched.
#pragma once

#include <QProxyStyle>

class KitStyle : public QProxyStyle
{
public:
    KitStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
