// Pictures: an SVG or bitmap resource, or a drawing made in code, shown at its natural
// size or stretched to its box. A picture takes clicks and reports mouse presses and keeps its
// colours when disabled. One that reacts to them is reached with Tab too, never by a click
// (the mouse moves no focus), and Space or Return on it does what a left click does.
#pragma once

#include "controls/designed.h"
#include "controls/twips.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

// Draws a picture made in code into the given rectangle, in the design's pixels: the painter
// is scaled to the zoom.
using PictureDrawing = std::function<void(QPainter &, const QRectF &)>;

struct PictureSpec
{
    const char *name = "";
    QString source; // resource path, such as ":/assets/frame/validation.svg"
    Twips box;      // natural-size pictures take only left and top from it
    bool stretch = true;
    QString toolTip;
    bool hidden = false;
    QString accessibleName; // what a screen reader says: what the picture shows or does
    QString accessibleDescription;
    bool border = false; // a thin single black line inside the box
};

class Picture : public QWidget, public Designed
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const PictureSpec &row);
    // A picture drawn in code, always filling its box.
    Picture(QWidget *parent, const char *name, const Twips &box, PictureDrawing drawing, bool hidden = false);

    void setSource(const QString &source);
    QString source() const { return m_source; }
    void setDrawing(PictureDrawing drawing);
    void setBorder(bool border);
    bool hasBorder() const { return m_border; }

    // The natural size of a resource picture, in the design's pixels.
    static QSize naturalSize(const QString &source);

    // True when the picture does something on a click or a mouse press (a picture button,
    // a picture that starts a drag): something listens to clicked() or mousePressed(). A
    // picture nothing listens to is decoration, whatever it shows. A kind of picture that
    // acts on presses by itself says so by overriding this. Screen readers are told a
    // picture that reacts is a button, which they can press as a left click does; any other
    // an image.
    virtual bool reactsToMouse() const;

    // What a left click does: the press in the middle, then the click (the keyboard's and
    // assistive technology's press).
    void pressAsClick();

signals:
    void clicked();                                               // left press and release inside
    void mousePressed(Qt::MouseButton button, const QPoint &pos); // pos in the widget's pixels

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    QString m_source;
    PictureDrawing m_drawing;
    bool m_stretch = true;
    bool m_leftPressed = false;
    bool m_spacePressed = false;
    bool m_border = false;
};

// The picture buttons of the exercise frame and elsewhere: a picture that is clicked.
using PictureButton = Picture;

// The image of a resource at a given size in pixels, rendered once and cached, at the
// screen's pixel ratio (a pixmap of size × ratio device pixels that draws at `size`).
QPixmap renderedPicture(const QString &source, const QSize &size);
// The same at a given pixel ratio.
QPixmap renderedPicture(const QString &source, const QSize &size, qreal ratio);
// A resource picture of a size of the design, as a widget's window shows it at its zoom.
QPixmap renderedPicture(const QString &source, const QSize &designSize, const QWidget *widget);

// A costly drawing made in code (a micrograph, a textured view): `paint(ratio)` returns an
// image of ratio times the picture's pixels, painted the first time it is shown at that
// ratio and kept for the rest of the run, so that the picture stays sharp on a screen of
// high density.
PictureDrawing imagePaintedOnce(QImage (*paint)(qreal ratio));

// The number of device pixels per pixel a painter paints on: its device's pixel ratio,
// times the scale of its transformation.
qreal paintingRatio(const QPainter &painter);

// A drawing made in code whose look depends on nothing but its size (a diagram, a cell):
// painted into an image under `key` the first time it is shown at a size, and copied
// afterwards. A printer or a scaled painter gets the drawing itself.
PictureDrawing drawingKept(const QString &key, PictureDrawing drawing);

// Starts rendering that image on another core, for a picture about to be shown; call it
// after QApplication exists. renderedPicture() then waits for it rather than starting over.
void prerenderPicture(const QString &source, const QSize &size);
