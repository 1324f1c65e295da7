#include "controls/shape.h"

#include "controls/paintcache.h"
#include "controls/stacking.h"

#include <QPainter>
#include <cmath>

Shape::Shape(QWidget *parent, const ShapeSpec &row)
    : QWidget(parent),
      m_row(row)
{
    setObjectName(QString::fromUtf8(row.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(px(row.box));
    stackAsLightControl(this);
    if (row.hidden)
        hide();
}

void Shape::setFillColor(const QColor &color)
{
    m_row.fill = color;
    update();
}

void Shape::setBorderColor(const QColor &color)
{
    m_row.border = color;
    update();
}

namespace {

QString colorKey(const QColor &color)
{
    return color.isValid() ? QString::number(color.rgba(), 16) : QStringLiteral("none");
}

// The painter's device pixels per pixel where they are fractional, else 0: at a whole ratio
// the straight edges of the design fall on whole device pixels by themselves.
qreal fractionalRatio(const QPainter &p)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    return ratio == std::floor(ratio) ? 0 : ratio;
}

// A width of the design as the nearest whole number of device pixels (at least one), so that
// a one-pixel line is as thick wherever it falls.
qreal wholeDevicePixels(qreal width, qreal ratio)
{
    return std::max(1, qRound(width * ratio)) / ratio;
}

// A rectangle's edges moved to the nearest edges between the device's pixels, where a widget
// may begin a fraction of a pixel into one.
QRectF onDevicePixels(const QPainter &p, const QRectF &r)
{
    const QTransform toDevice = p.deviceTransform();
    const QRectF d = toDevice.mapRect(r);
    return toDevice.inverted().mapRect(
            QRectF(QPointF(qRound(d.left()), qRound(d.top())), QPointF(qRound(d.right()), qRound(d.bottom()))));
}

} // namespace

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_row.kind == ShapeKind::Rectangle || m_row.kind == ShapeKind::Square) {
        paintShape(p); // straight edges fill fast
        return;
    }
    // Curves are antialiased and stroked point by point: the drawing is kept.
    const QString key = QStringLiteral("shape|%1|%2|%3|%4|%5")
                                .arg(QString::number(int(m_row.kind)), colorKey(m_row.fill), colorKey(m_row.border),
                                     QString::number(m_row.borderWidth), QString::number(int(m_row.dashed)));
    drawCached(p, this, key, [this](QPainter &q) { paintShape(q); });
}

void Shape::paintShape(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing, m_row.kind != ShapeKind::Rectangle && m_row.kind != ShapeKind::Square);
    const int w = m_row.border.isValid() ? m_row.borderWidth : 0;
    // The whole stroke lies inside the box.
    QRectF r = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    if (m_row.kind == ShapeKind::Circle || m_row.kind == ShapeKind::Square || m_row.kind == ShapeKind::RoundedSquare) {
        // The largest square centred in the box.
        const qreal side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    qreal penWidth = w;
    const qreal ratio = fractionalRatio(p);
    if (ratio > 0 && w > 0 && !p.testRenderHint(QPainter::Antialiasing)) {
        // Straight edges on device pixels, the border alike on every side.
        penWidth = wholeDevicePixels(w, ratio);
        r = onDevicePixels(p, r.adjusted(-w / 2.0, -w / 2.0, w / 2.0, w / 2.0))
                    .adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    }
    if (w > 0) {
        QPen pen(m_row.border, penWidth, m_row.dashed ? Qt::DashLine : Qt::SolidLine);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(m_row.fill.isValid() ? QBrush(m_row.fill) : QBrush(Qt::NoBrush));
    // Classic rounded corners: small beside the box, never more than 10 px.
    const qreal radius = qMin(qMin(r.width(), r.height()) / 8.0, 10.0);
    switch (m_row.kind) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square:
        p.drawRect(r);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
        p.drawRoundedRect(r, radius, radius);
        break;
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        p.drawEllipse(r);
        break;
    }
}

Line::Line(QWidget *parent, const LineSpec &row)
    : QWidget(parent),
      m_row(row)
{
    setObjectName(QString::fromUtf8(row.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = px(row.x1, row.y1);
    const QPoint b = px(row.x2, row.y2);
    const int pad = row.width / 2 + 1;
    const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    m_from = a - box.topLeft();
    m_to = b - box.topLeft();
    stackAsLightControl(this);
    if (row.hidden)
        hide();
}

void Line::setColor(const QColor &color)
{
    m_row.color = color;
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QString key = QStringLiteral("line|%1|%2|%3|%4|%5|%6|%7")
                                .arg(QString::number(m_from.x()), QString::number(m_from.y()),
                                     QString::number(m_to.x()), QString::number(m_to.y()), QString::number(m_row.width),
                                     colorKey(m_row.color), QString::number(int(m_row.dashed)));
    drawCached(p, this, key, [this](QPainter &q) { paintLine(q); });
}

void Line::paintLine(QPainter &p) const
{
    const bool straight = m_from.x() == m_to.x() || m_from.y() == m_to.y();
    p.setRenderHint(QPainter::Antialiasing, !straight);
    const qreal ratio = fractionalRatio(p);
    if (ratio > 0 && straight && !m_row.dashed && m_from != m_to) {
        // Across, as many whole device pixels as the width rounds to, wherever the line falls.
        const qreal across = wholeDevicePixels(m_row.width, ratio), half = m_row.width / 2.0;
        const bool horizontal = m_from.y() == m_to.y();
        const QRectF line = QRectF(m_from, m_to).normalized();
        QRectF band =
                onDevicePixels(p, horizontal ? line.adjusted(0, -half, 0, half) : line.adjusted(-half, 0, half, 0));
        if (horizontal)
            band.setHeight(across);
        else
            band.setWidth(across);
        p.fillRect(band, m_row.color);
        return;
    }
    QPen pen(m_row.color, m_row.width, m_row.dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (m_from == m_to)
        p.drawPoint(m_from);
    else
        p.drawLine(m_from, m_to);
}
