// What every control of the kit is besides its kind of widget: a box of the design, in the
// design's pixels (its twips ÷ 15) and relative to its parent, that its window's zoom turns
// into the widget's geometry, now and whenever the zoom changes.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

class Designed
{
public:
    explicit Designed(QWidget *self)
        : m_self(self)
    { }
    virtual ~Designed() = default;
    Designed(const Designed &) = delete;
    Designed &operator=(const Designed &) = delete;

    QRect designBox() const { return m_box; }
    // Sets the box and places the widget by it.
    void setDesignBox(const QRect &box);
    void setDesignSize(const QSize &size) { setDesignBox(QRect(m_box.topLeft(), size)); }
    void moveInDesign(const QPoint &topLeft) { setDesignBox(QRect(topLeft, m_box.size())); }

    // The zoom of the control's window.
    qreal zoom() const;

    // Places the widget by its box at its window's zoom; then, when the zoom is not the one
    // the control last had, or at a zoom other than 1 its place in the window's design moved,
    // tells it (zoomChanged()).
    void place();

protected:
    // The zoom has changed, or the control's place in the design at a zoom other than 1; the
    // widget has its new geometry. Fonts, sizes of what it draws.
    virtual void zoomChanged() { }

    QWidget *self() const { return m_self; }

private:
    QWidget *m_self;
    QRect m_box;
    qreal m_zoomPlaced = 0; // the zoom the control was last placed at; 0: never placed
    QPoint m_cornerPlaced;  // where it was last placed in the window's design
};

// A control whose widget lays its text out itself (a field, a list, a button): its design font,
// given to the widget at the zoom of its window.
class DesignFont
{
public:
    void setDesignFont(QWidget *widget, const QFont &font);
    // The font again, at the zoom the widget's window has now.
    void applyDesignFont(QWidget *widget) const;
    QFont designFont() const { return m_font; }

private:
    QFont m_font;
};

// The box of a control's design in its window's design, or an invalid box for a widget that
// is not a control of the kit.
QRect designBoxInWindow(const QWidget *control);
