#include "controls/shape.h"

#include "controls/crisp.h"
#include "controls/paintcache.h"
#include "controls/stacking.h"
#include "controls/zoom.h"

#include <QPainter>
#include <cmath>

Shape::Shape(QWidget *parent, const ShapeSpec &row)
    : QWidget(parent),
      Designed(this),
      m_row(row)
{
    setObjectName(QString::fromUtf8(row.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setDesignBox(px(row.box));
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

// Whether the design is drawn as it was made: at zoom 1, on a screen of a whole number of device
// pixels per pixel, where the straight edges of the design fall on whole device pixels by themselves.
bool asDesigned(const QPainter &p, qreal zoom)
{
    const qreal ratio = deviceRatio(p);
    return zoom == 1.0 && ratio == std::floor(ratio);
}

// Dashes of a line `width` device pixels wide, as Qt's dashed pen draws them: four widths on, two off.
constexpr qreal dashOn = 4, dashOff = 2;

} // namespace

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_row.kind == ShapeKind::Rectangle || m_row.kind == ShapeKind::Square) {
        paintShape(p); // straight edges fill fast
        return;
    }
    // Curves are antialiased and stroked point by point: the drawing is kept.
    QString key = QStringLiteral("shape|%1|%2|%3|%4|%5")
                          .arg(QString::number(int(m_row.kind)), colorKey(m_row.fill), colorKey(m_row.border),
                               QString::number(m_row.borderWidth), QString::number(int(m_row.dashed)));
    if (const qreal z = zoom(); z != 1.0)
        key += QStringLiteral("|zoom %1").arg(z, 0, 'g', 10);
    drawCached(p, this, key, [this](QPainter &q) { paintShape(q); });
}

void Shape::paintShape(QPainter &p) const
{
    const bool straight = m_row.kind == ShapeKind::Rectangle || m_row.kind == ShapeKind::Square;
    const bool square = m_row.kind == ShapeKind::Circle || m_row.kind == ShapeKind::Square
            || m_row.kind == ShapeKind::RoundedSquare;
    p.setRenderHint(QPainter::Antialiasing, !straight);
    const int w = m_row.border.isValid() ? m_row.borderWidth : 0;
    const qreal z = zoom();
    const QBrush fill = m_row.fill.isValid() ? QBrush(m_row.fill) : QBrush(Qt::NoBrush);
    if (!asDesigned(p, z)) {
        // The border the nearest whole number of device pixels wide, alike on every side.
        const qreal penWidth = w > 0 ? wholeDevicePixels(p, w, z) : 0;
        QRectF box = QRectF(rect());
        if (square) {
            const qreal side = qMin(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        box = onDevicePixels(p, box);
        if (straight) {
            if (fill.style() != Qt::NoBrush)
                p.fillRect(box.adjusted(penWidth, penWidth, -penWidth, -penWidth), fill);
            if (penWidth > 0)
                fillFrame(p, box, penWidth, m_row.border, m_row.dashed ? dashOn * penWidth : 0,
                          m_row.dashed ? dashOff * penWidth : 0);
            return;
        }
        const QRectF r = box.adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
        const qreal radius = qMin(qMin(r.width(), r.height()) / 8.0, 10.0 * z);
        const auto outline = [&] {
            if (m_row.kind == ShapeKind::RoundedRectangle || m_row.kind == ShapeKind::RoundedSquare)
                p.drawRoundedRect(r, radius, radius);
            else
                p.drawEllipse(r);
        };
        // Dashes one device pixel wide, antialiased, are grey wherever the curve slants: they are
        // drawn on whole pixels instead, over the smooth fill.
        const bool thinDashes = m_row.dashed && penWidth > 0 && std::lround(penWidth * deviceRatio(p)) == 1;
        if (penWidth > 0 && !thinDashes) {
            QPen pen(m_row.border, penWidth, m_row.dashed ? Qt::DashLine : Qt::SolidLine);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(fill);
        outline();
        if (thinDashes) {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(m_row.border, penWidth, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            outline();
        }
        return;
    }
    // The whole stroke lies inside the box.
    QRectF r = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    if (square) {
        // The largest square centred in the box.
        const qreal side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    if (w > 0) {
        QPen pen(m_row.border, w, m_row.dashed ? Qt::DashLine : Qt::SolidLine);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill);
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

namespace {

// The room a line's box leaves around it, in the design's pixels: half its width and a pixel
// for the antialiasing of a slanting line.
int linePad(int width)
{
    return width / 2 + 1;
}

} // namespace

Line::Line(QWidget *parent, const LineSpec &row)
    : QWidget(parent),
      Designed(this),
      m_row(row)
{
    setObjectName(QString::fromUtf8(row.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = linePad(row.width);
    setDesignBox(QRect(px(row.x1, row.y1), px(row.x2, row.y2)).normalized().adjusted(-pad, -pad, pad, pad));
    zoomChanged();
    stackAsLightControl(this);
    if (row.hidden)
        hide();
}

void Line::zoomChanged()
{
    // The ends at the zoom, from the box's corner as the box is placed: both from the design's own corner.
    const qreal z = zoom();
    const QPoint corner = designBoxInWindow(this).topLeft();
    const QPoint offset = corner - designBox().topLeft(); // where the parent lies in the design
    const auto end = [&](int xTwips, int yTwips) {
        const QPoint at = px(xTwips, yTwips) + offset;
        return QPoint(zoomed(at.x(), z) - zoomed(corner.x(), z), zoomed(at.y(), z) - zoomed(corner.y(), z));
    };
    m_from = end(m_row.x1, m_row.y1);
    m_to = end(m_row.x2, m_row.y2);
    update();
}

void Line::setColor(const QColor &color)
{
    m_row.color = color;
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QString key = QStringLiteral("line|%1|%2|%3|%4|%5|%6|%7")
                          .arg(QString::number(m_from.x()), QString::number(m_from.y()), QString::number(m_to.x()),
                               QString::number(m_to.y()), QString::number(m_row.width), colorKey(m_row.color),
                               QString::number(int(m_row.dashed)));
    if (const qreal z = zoom(); z != 1.0)
        key += QStringLiteral("|zoom %1").arg(z, 0, 'g', 10);
    drawCached(p, this, key, [this](QPainter &q) { paintLine(q); });
}

void Line::paintLine(QPainter &p) const
{
    const bool straight = m_from.x() == m_to.x() || m_from.y() == m_to.y();
    p.setRenderHint(QPainter::Antialiasing, !straight);
    const qreal z = zoom();
    if (straight && m_from != m_to && !asDesigned(p, z) && !(m_row.dashed && z == 1.0)) {
        // Across, as many whole device pixels as the width rounds to, wherever the line falls.
        const qreal across = wholeDevicePixels(p, m_row.width, z);
        fillStraightLine(p, m_from, m_to, across, m_row.color, m_row.dashed ? dashOn * across : 0,
                         m_row.dashed ? dashOff * across : 0);
        return;
    }
    QPen pen(m_row.color, m_row.width * z, m_row.dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    if (m_from == m_to)
        p.drawPoint(m_from);
    else
        p.drawLine(m_from, m_to);
}
