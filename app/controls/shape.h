// Drawings: rectangles, rounded rectangles, ovals, circles and straight lines.
// They never take the mouse: clicks fall through to what lies beneath.
#pragma once

#include "controls/designed.h"
#include "controls/twips.h"

#include <QColor>
#include <QLine>
#include <QWidget>

class QPainter;

enum class ShapeKind { Rectangle, RoundedRectangle, Oval, Circle, Square, RoundedSquare };

struct ShapeSpec
{
    const char *name = "";
    ShapeKind kind = ShapeKind::Rectangle;
    Twips box;
    QColor fill = {};          // invalid: not filled
    QColor border = Qt::black; // invalid: no border
    int borderWidth = 1;       // pixels
    bool dashed = false;
    bool hidden = false;
};

class Shape : public QWidget, public Designed
{
    Q_OBJECT
public:
    Shape(QWidget *parent, const ShapeSpec &row);

    void setFillColor(const QColor &color);
    void setBorderColor(const QColor &color);
    QColor fillColor() const { return m_row.fill; }
    QColor borderColor() const { return m_row.border; }
    ShapeKind kind() const { return m_row.kind; }
    int borderWidth() const { return m_row.border.isValid() ? m_row.borderWidth : 0; } // pixels of the design
    bool isDashed() const { return m_row.dashed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintShape(QPainter &painter) const;
    ShapeSpec m_row;
};

struct LineSpec
{
    const char *name = "";
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
    int width = 1;                      // pixels
    QColor color = Qt::black;
    bool dashed = false;
    bool hidden = false;
};

class Line : public QWidget, public Designed
{
    Q_OBJECT
public:
    Line(QWidget *parent, const LineSpec &row);

    void setColor(const QColor &color);
    QColor color() const { return m_row.color; }
    int width() const { return m_row.width; } // pixels of the design
    bool isDashed() const { return m_row.dashed; }
    QLine ends() const { return QLine(m_from, m_to); } // in the widget's own coordinates

protected:
    void paintEvent(QPaintEvent *event) override;
    void zoomChanged() override;

private:
    void paintLine(QPainter &painter) const;
    LineSpec m_row;
    QPoint m_from, m_to; // in the widget's own coordinates
};
