// Drawings whose look depends only on their own state are painted once into a transparent
// pixmap and copied afterwards: every opening of a window paints the same labels and shapes
// again, and laying out text or stroking curves costs far more than a copy.
#pragma once

#include <QString>
#include <functional>

class QPainter;
class QSize;
class QWidget;

// Draws on `painter` (a painter on `widget`) the pixmap kept under `key`, painting it first
// with `paint` on a transparent pixmap of the widget's size when it is not kept yet. The key
// must name everything the drawing's look depends on; the widget's size and pixel ratio are
// added to it here. A printer or a scaled painter gets the drawing itself.
void drawCached(QPainter &painter, const QWidget *widget, const QString &key,
                const std::function<void(QPainter &)> &paint);
