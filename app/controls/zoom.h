// The windows are designed for a 1024 × 768 screen. Each window is zoomed to the screen it is
// on: its controls keep their boxes in the design's pixels, and the window's zoom turns them into
// the widgets' geometry, fonts and drawings, now and whenever the window changes screen or its
// screen changes size.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QScreen;
class QWidget;

// The screen the windows were designed for, in pixels.
inline constexpr QSize designScreen {1024, 768};

// The zoom that fits the design to a screen of that many device pixels: the smaller of its two
// ratios to 1024 × 768, below 1 on a smaller screen too, so that every control stays on it.
qreal designZoom(const QSizeF &screenPixels);

// The zoom of a window on a screen, in the window's own pixels (the screen's device pixels
// divided by the pixels Qt gives each of its own, where it gives more than one).
qreal designZoom(const QScreen *screen);

// A coordinate of the design at a zoom: the nearest whole pixel, so that boxes that meet in
// the design meet at every zoom.
int zoomed(int designPixels, qreal zoom);
// A box of the design at a zoom: its edges each to the nearest whole pixel.
QRect zoomed(const QRect &designBox, qreal zoom);
// A length of the design at a zoom, at least one pixel when it is at least one in the design.
int zoomedLength(int designPixels, qreal zoom);

// The zoom of the window a widget lies in (a drop-down's window counts as its list's); 1 for a
// widget of no zoomed window.
qreal zoomOf(const QWidget *widget);

// A design font (pixel-sized, as fonts.h makes them) at a zoom, for a widget that lays its text
// out itself (fields, lists, buttons): the same face, its size times the zoom, rounded down.
QFont zoomedFont(const QFont &designFont, qreal zoom, const QWidget *widget = nullptr);

// A painter on a widget, scaled so that it draws in the design's pixels: what is drawn in
// code keeps the layout of the design at every zoom, its texts wrapping where they wrap at
// zoom 1, and is drawn with the screen's own pixels. Returns the widget's box in the design's
// pixels.
QRectF scaleToDesign(QPainter &painter, const QWidget *widget);

// A width of the design (a line, a border) in whole device pixels of a painter at a zoom: the
// nearest whole number (at least one), given in the painter's own units.
qreal wholeDevicePixels(const QPainter &painter, qreal designWidth, qreal zoom);

// The painter's device pixels per pixel.
qreal deviceRatio(const QPainter &painter);
