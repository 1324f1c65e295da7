/*
 * Draws a stepped curve of chromosomal material over time, two dashed arrows and four cells. Each
 * public function hands drawingKept a text key of its own and a painting lambda, which is given a
 * painter and a box. The graph and the cells are painted in fixed design pixels that scaledTo
 * stretches to the box, between a save and a restore; the arrows compute straight from the box.
 * Cells A and D draw the same threads, single or doubled, while B and C place short rods in a cell
 * without a nucleus.
 */
#include "exercises/exercice9_pictures.h"

#include "controls/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace Exercice9Pictures {

namespace {

// Paints a drawing designed at `design` pixels into a box of any size.
void scaledTo(QPainter &p, const QRectF &box, const QSizeF &design)
{
    // The move comes before the scaling, so the box's corner is not scaled itself. With a box at
    // (10, 20) twice the size of the graph's design, the graph's origin (40, 250) lands at (90,
    // 520). The transform stays on the painter, so callers wrap this in save and restore.
    p.translate(box.topLeft());
    p.scale(box.width() / design.width(), box.height() / design.height());
}

double levelY(double level)
{
    // Painter y grows downwards, hence the subtraction: level 0 is at 250, level 1 at 186, level 2
    // at 122.
    return Graph::axisY - level * Graph::unit;
}

// A filled arrowhead with its tip at `tip`, pointing along `direction` (a unit vector).
void arrowHead(QPainter &p, QPointF tip, QPointF direction, double length, double halfWidth, const QColor &colour)
{
    const QPointF back = tip - direction * length;
    // This is the direction turned by a quarter, which is why it must have length 1. For the tip
    // (40, 12) pointing up, length 9 and half width 3.5, the base corners are (43.5, 21) and
    // (36.5, 21).
    const QPointF across(-direction.y() * halfWidth, direction.x() * halfWidth);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF {tip, back + across, back - across});
}

} // namespace

PictureDrawing graph()
{
    return drawingKept(QStringLiteral("Exercice9/graph"), [](QPainter &p, const QRectF &box) {
        p.save();
        scaledTo(p, box, graphSize);
        using namespace Graph;
        const double one = levelY(1), two = levelY(2);

        // The area under the curve, zone by zone; the curve is the area's upper edge, drawn
        // in the zone's own colour.
        QPainterPath before;
        before.moveTo(axisX, axisY);
        before.lineTo(axisX, one);
        before.lineTo(riseFrom, one);
        before.lineTo(riseTo, two);
        before.lineTo(divisionFrom, two);
        before.lineTo(divisionFrom, axisY);
        before.closeSubpath();
        QPainterPath during;
        // The level holds at 2 until x = 262 and reaches 1 at x = 268, so the fall takes six
        // pixels of the 68-pixel band.
        during.moveTo(divisionFrom, axisY);
        during.lineTo(divisionFrom, two);
        during.lineTo(fallFrom, two);
        during.lineTo(fallTo, one);
        during.lineTo(divisionTo, one);
        during.lineTo(divisionTo, axisY);
        during.closeSubpath();
        const QRectF after(QPointF(divisionTo, one), QPointF(end, axisY));
        // Smoothed edges would also blend the two greens where the zones meet.
        p.setRenderHint(QPainter::Antialiasing, false); // the two greens stay exactly the key's
        p.setPen(Qt::NoPen);
        p.fillPath(before, interphaseGreen);
        p.fillPath(during, divisionGreen);
        p.fillRect(after, interphaseGreen);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        // Flat caps end the stroke exactly at the zone's limit; square or round ones would run one
        // pixel into the neighbouring green.
        p.setPen(QPen(interphaseGreen, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF {{axisX, one}, {riseFrom, one}, {riseTo, two}, {divisionFrom, two}});
        p.drawLine(QPointF(divisionTo, one), QPointF(end, one));
        p.setPen(QPen(divisionGreen, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF {{divisionFrom, two}, {fallFrom, two}, {fallTo, one}, {divisionTo, one}});

        // The two dashed lines that bound the division.
        QPen dashed(Qt::black, 1, Qt::CustomDashLine);
        // Dash lengths count in pen widths; this pen is 1 wide, so 4 pixels are drawn and 3 left
        // open.
        dashed.setDashPattern({4, 3});
        p.setPen(dashed);
        for (const double x : {divisionFrom, divisionTo})
            p.drawLine(QPointF(x + 0.5, 28), QPointF(x + 0.5, axisY));

        // The axes, their marks and titles.
        const QColor ink(0x20, 0x20, 0x20);
        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
        // Both axis lines stop inside their arrowheads: this one ends at y = 20, between the
        // head's base at 21 and its tip at 12. The joint shows no gap and the line does not blunt
        // the tip.
        p.drawLine(QPointF(axisX, axisY), QPointF(axisX, 20));
        p.drawLine(QPointF(axisX, axisY), QPointF(366, axisY));
        arrowHead(p, QPointF(axisX, 12), QPointF(0, -1), 9, 3.5, ink);
        arrowHead(p, QPointF(370, axisY), QPointF(1, 0), 9, 3.5, ink);
        // arrowHead leaves the painter without a pen, so the marks need a new one.
        p.setPen(QPen(ink, 1.2));
        for (const double level : {1.0, 2.0})
            p.drawLine(QPointF(axisX - 4, levelY(level)), QPointF(axisX, levelY(level)));
        p.setFont(arial(8.25, Bold));
        // Each number sits in a 16-pixel box centred on its level; the box ends at x = 34, two
        // pixels before the marks begin.
        for (const int level : {0, 1, 2})
            p.drawText(QRectF(axisX - 22, levelY(level) - 8, 16, 16), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(level));
        p.setFont(arial(7.5, Bold));
        p.drawText(QRectF(312, axisY + 2, 56, 14), Qt::AlignRight | Qt::AlignTop, QStringLiteral("Temps"));
        p.save();
        p.translate(6, axisY + 2);
        // After this turn, x runs up the page and y runs to the right. The text box, 240 by 24,
        // therefore climbs from y = 252 to 12 and covers x = 6 to 30, with room for the title to
        // wrap.
        p.rotate(-90);
        p.setFont(arial(7.5, Bold));
        p.drawText(QRectF(0, 0, axisY - 10, 24), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Masse de matériel chromosomique par cellule"));
        p.restore();
        p.restore();
    });
}

namespace {

// A dashed arrow filling its box, its tip at the top or at the bottom.
void dashedArrow(QPainter &p, const QRectF &box, bool down)
{
    const double x = box.center().x();
    // The head shrinks with a short box so that a shaft remains: 5 pixels in a box 20 high, 9 from
    // a height of 36 upwards.
    const double head = std::min(9.0, box.height() / 4);
    const QPointF tip(x, down ? box.bottom() : box.top());
    const QPointF tail(x, down ? box.top() : box.bottom());
    const QPointF direction(0, down ? 1 : -1);
    QPen dashed(Qt::black, 1.6, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({2.5, 1.8});
    p.setPen(dashed);
    // The shaft runs one pixel into the head, so no gap opens between them. Starting at the tail
    // puts a full dash there.
    p.drawLine(tail, tip - direction * (head - 1));
    arrowHead(p, tip, direction, head, box.width() / 2 - 0.5, Qt::black);
}

} // namespace

PictureDrawing arrowDown()
{
    return drawingKept(QStringLiteral("Exercice9/arrowDown"),
                       [](QPainter &p, const QRectF &box) { dashedArrow(p, box, true); });
}

PictureDrawing arrowUp()
{
    return drawingKept(QStringLiteral("Exercice9/arrowUp"),
                       [](QPainter &p, const QRectF &box) { dashedArrow(p, box, false); });
}

// ---- The cells, designed at 133 × 99 pixels. Each letter lies over a corner of its
// picture (the upper right for A and C, the upper left for B and D), where the oval cell
// leaves the corner empty.

namespace {

constexpr QSizeF cellSize(133, 99);
const QPointF cellCentre(66.5, 50);
constexpr double nucleusRadius = 32;
const QColor chromosomeRed(0xc8, 0x14, 0x2e);
const QColor chromosomePink(0xee, 0x86, 0xaa);

// Leaves its own pen and brush on the painter, so whatever is drawn next must set both. The
// nucleus spans x = 34.5 to 98.5 and y = 20 to 80; the points of the threads must stay inside it.
void cellBody(QPainter &p, bool nucleus)
{
    QRadialGradient cytoplasm(cellCentre, 62);
    cytoplasm.setColorAt(0, QColor(0xff, 0xf8, 0xee));
    cytoplasm.setColorAt(1, QColor(0xf6, 0xe6, 0xd0));
    p.setBrush(cytoplasm);
    p.setPen(QPen(QColor(0x8a, 0x64, 0x46), 1.6));
    p.drawEllipse(cellCentre, 60, 45);
    if (nucleus) {
        QPen envelope(QColor(0x55, 0x44, 0x38), 1.3, Qt::CustomDashLine);
        envelope.setDashPattern({3, 2.5});
        p.setPen(envelope);
        p.setBrush(QColor(0xfd, 0xf0, 0xe4));
        p.drawEllipse(cellCentre, nucleusRadius, nucleusRadius - 2);
    }
}

// A smooth open curve through the points (Catmull-Rom, as cubic Béziers).
QPainterPath smoothThrough(const QList<QPointF> &pts)
{
    // The list must not be empty, since first() needs an element.
    QPainterPath path(pts.first());
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        // An end point stands in for its missing neighbour. In the first thread, the first piece
        // has p0 = p1 = (42, 42), p2 = (50, 31) and p3 = (60, 37), giving control points near
        // (43.3, 40.2) and (47, 31.8).
        const QPointF p0 = pts[std::max<qsizetype>(i - 1, 0)], p1 = pts[i], p2 = pts[i + 1];
        const QPointF p3 = pts[std::min(i + 2, pts.size() - 1)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

// The four long threads of an interphase nucleus: two red, then two pink.
// clang-format off
const QList<QList<QPointF>> threads = {
    {{42, 42}, {50, 31}, {60, 37}, {66, 26}, {77, 31}},
    {{48, 69}, {56, 58}, {66, 66}, {76, 56}, {86, 62}},
    {{45, 53}, {54, 45}, {64, 51}, {74, 42}, {88, 44}},
    {{58, 75}, {68, 71}, {79, 73}, {86, 60}, {91, 51}},
};
// clang-format on

QColor threadColour(qsizetype i)
{
    // Depends on the order of the threads list, where the red ones come first.
    return i < 2 ? chromosomeRed : chromosomePink;
}

// One thread doubled: two chromatids side by side, joined at the centromere halfway along.
void doubledThread(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    // An even number of steps puts a sample exactly at t = 0.5, where the two sides must meet.
    constexpr int steps = 48;
    QPolygonF sides[2];
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = path.pointAtPercent(t);
        const double angle = qDegreesToRadians(path.angleAtPercent(t));
        const QPointF normal(std::sin(angle), std::cos(angle)); // angles run anticlockwise, y down
        // The offset is 0 at the middle, 0.75 at t = 0.4375 and the full 1.5 from an eighth of the
        // length away. There the lines lie 3 pixels apart, leaving 1.7 clear between strokes 1.3
        // wide.
        const double apart = 1.5 * std::min(1.0, std::abs(t - 0.5) * 8);
        sides[0] << at + normal * apart;
        sides[1] << at - normal * apart;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(sides[0]);
    p.drawPolyline(sides[1]);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(path.pointAtPercent(0.5), 1.6, 1.6);
}

// A short condensed chromosome centred on `at`, turned by `degrees`: one rod, or two
// chromatids joined at the centromere and parting towards their ends, like an X.
void rod(QPainter &p, QPointF at, double degrees, double length, double width, const QColor &colour, bool doubled)
{
    p.save();
    p.translate(at);
    p.rotate(degrees);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double half = length / 2;
    if (doubled) {
        // With a width of 4.6 the strokes run 2.3 either side of the middle, so they just touch
        // there, and 6.9 either side at the ends.
        const double part = width * 0.5, spread = width * 1.5;
        for (const double side : {-1.0, 1.0}) {
            QPainterPath chromatid(QPointF(side * spread, -half));
            chromatid.quadTo(QPointF(side * part * 0.6, -half * 0.25), QPointF(side * part, 0));
            chromatid.quadTo(QPointF(side * part * 0.6, half * 0.25), QPointF(side * spread, half));
            p.drawPath(chromatid);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(125));
        p.drawEllipse(QPointF(0, 0), width * 0.7, width * 0.45);
    } else {
        QPainterPath single(QPointF(0, -half));
        // The control point bows the rod by a quarter of its width: about 1 pixel for a width of
        // 4.2.
        single.quadTo(QPointF(width * 0.5, 0), QPointF(0, half));
        p.drawPath(single);
    }
    p.restore();
}

template<class Paint>
PictureDrawing cell(const char *name, Paint paint)
{
    // The paint function is captured by copy, so the drawing does not depend on this function's
    // argument after it returns.
    return drawingKept(QStringLiteral("Exercice9/") + QLatin1String(name), [paint](QPainter &p, const QRectF &box) {
        p.save();
        scaledTo(p, box, cellSize);
        paint(p);
        p.restore();
    });
}

} // namespace

PictureDrawing cellA()
{
    return cell("cellA", [](QPainter &p) {
        cellBody(p, true);
        // cellBody leaves the nucleus brush set, and drawPath would fill the open threads with it.
        p.setBrush(Qt::NoBrush);
        for (qsizetype i = 0; i < threads.size(); ++i) {
            p.setPen(QPen(threadColour(i), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(smoothThrough(threads[i]));
        }
    });
}

PictureDrawing cellD()
{
    return cell("cellD", [](QPainter &p) {
        cellBody(p, true);
        for (qsizetype i = 0; i < threads.size(); ++i)
            doubledThread(p, smoothThrough(threads[i]), threadColour(i));
    });
}

PictureDrawing cellB()
{
    return cell("cellB", [](QPainter &p) {
        cellBody(p, false);
        // Positive angles turn clockwise: this rod's upper end leans right, to about (54, 29).
        rod(p, {50, 40}, 20, 24, 4.6, chromosomeRed, true);
        rod(p, {84, 58}, -35, 24, 4.6, chromosomeRed, true);
        rod(p, {82, 33}, 65, 14, 3.8, chromosomePink, true);
        rod(p, {52, 66}, -70, 14, 3.8, chromosomePink, true);
    });
}

PictureDrawing cellC()
{
    return cell("cellC", [](QPainter &p) {
        cellBody(p, false);
        // The rods keep the number, lengths and colours of cell B, in nearly the same places, so
        // that the single or double form is the difference to see.
        rod(p, {48, 42}, 25, 24, 4.2, chromosomeRed, false);
        rod(p, {86, 58}, -30, 24, 4.2, chromosomeRed, false);
        rod(p, {80, 34}, 70, 14, 3.6, chromosomePink, false);
        rod(p, {54, 66}, -65, 14, 3.6, chromosomePink, false);
    });
}

} // namespace Exercice9Pictures
