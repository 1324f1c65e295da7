#include "exercises/exercice10_pictures.h"

#include "controls/fonts.h"
#include "controls/grain.h"
#include "figures/karyotype.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace Exercice10Pictures {

namespace {

void scaledTo(QPainter &p, const QRectF &box, const QSizeF &design)
{
    p.translate(box.topLeft());
    p.scale(box.width() / design.width(), box.height() / design.height());
}

// A filled arrow from `from` to `to`, outlined in `edge`.
void thickArrow(QPainter &p, QPointF from, QPointF to, double width, const QColor &fill, const QColor &edge)
{
    const QLineF line(from, to);
    const QPointF along = (to - from) / line.length();
    const QPointF across(-along.y(), along.x());
    const double head = width * 2.2, headHalf = width * 1.4;
    const QPointF base = to - along * head;
    const QPolygonF shape {from + across * width / 2, base + across * width / 2, base + across * headHalf, to,
                           base - across * headHalf,  base - across * width / 2, from - across * width / 2};
    p.setPen(edge.isValid() ? QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPolygon(shape);
}

// ---- The red cell, in the pixels of its 114 × 99 design.

constexpr QSizeF cellSize(114, 99);
const QPointF cellCentre(57, 49.5);
constexpr double cellRx = 47, cellRy = 40;
const QColor moleculeBlue(0x1d, 0x4f, 0xd8);
const QColor moleculeYellow(0xf6, 0xc8, 0x00);

// The places of the molecules round the rim, as angles of the outline (degrees, y down):
// the first lies at the upper left, the sixth at the lower right.
constexpr double rimAngles[] = {-142, -106, -70, -34, 2, 38, 74, 110, 146, 182};

void moleculeAt(QPainter &p, double degrees, bool isA)
{
    const double t = qDegreesToRadians(degrees);
    const QPointF rim(cellCentre.x() + cellRx * std::cos(t), cellCentre.y() + cellRy * std::sin(t));
    QPointF normal(std::cos(t) / cellRx, std::sin(t) / cellRy);
    normal /= std::hypot(normal.x(), normal.y());
    const QPointF tangent(-normal.y(), normal.x());
    constexpr double size = 5.4;
    const QPointF centre = rim + normal * (size - 0.6);
    p.setPen(QPen(isA ? moleculeBlue.darker(150) : QColor(0x9a, 0x76, 0x00), 0.8));
    if (isA) {
        p.setBrush(moleculeBlue);
        p.drawPolygon(QPolygonF {centre + normal * size, centre + tangent * size * 0.8, centre - normal * size,
                                 centre - tangent * size * 0.8});
    } else {
        // Standing on the membrane, its point outwards.
        const QPointF base = rim - normal * 0.6;
        p.setBrush(moleculeYellow);
        p.drawPolygon(QPolygonF {base + tangent * size, base + normal * size * 2, base - tangent * size});
    }
}

void paintRedCell(QPainter &p, Molecules molecules)
{
    // The disc, paler in its hollow middle.
    QRadialGradient body(cellCentre + QPointF(-4, -4), cellRx + 4);
    body.setColorAt(0.0, QColor(0xf0, 0x7a, 0x78));
    body.setColorAt(0.35, QColor(0xe0, 0x40, 0x42));
    body.setColorAt(0.8, QColor(0xc4, 0x1a, 0x22));
    body.setColorAt(1.0, QColor(0x96, 0x0c, 0x14));
    p.setPen(QPen(QColor(0x80, 0x0a, 0x10), 1.2));
    p.setBrush(body);
    p.drawEllipse(cellCentre, cellRx, cellRy);
    QRadialGradient hollow(cellCentre + QPointF(2, 2), 26);
    hollow.setColorAt(0, QColor(0xf8, 0xb4, 0xac));
    hollow.setColorAt(0.6, QColor(0xee, 0x80, 0x7c, 200));
    hollow.setColorAt(1, QColor(0xe0, 0x40, 0x42, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hollow);
    p.drawEllipse(cellCentre + QPointF(2, 2), 27, 22);
    // The raised rim, lit from the upper left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf4, 0x8a, 0x86, 150), 3));
    p.drawArc(QRectF(cellCentre.x() - cellRx + 5, cellCentre.y() - cellRy + 5, 2 * cellRx - 10, 2 * cellRy - 10),
              95 * 16, 80 * 16);

    if (molecules == Molecules::None)
        return;
    for (int i = 0; i < int(std::size(rimAngles)); ++i) {
        const bool isA = molecules == Molecules::A || (molecules == Molecules::AB && i % 2 == 0);
        moleculeAt(p, rimAngles[i], isA);
    }
}

} // namespace

PictureDrawing redCell(Molecules molecules)
{
    return drawingKept(QStringLiteral("Exercice10/redCell%1").arg(int(molecules)),
                       [molecules](QPainter &p, const QRectF &box) {
                           p.save();
                           scaledTo(p, box, cellSize);
                           paintRedCell(p, molecules);
                           p.restore();
                       });
}

// ---- The chromosomes 9, in the pixels of their 61 × 172 design.

namespace {

constexpr QSizeF chromosomeSize(61, 172);

// One chromatid: a rounded rod, pinched at the centromere.
QPainterPath chromatid(double left, double width, double top, double centromere, double bottom, double pinch)
{
    const double r = width / 2;
    QPainterPath path;
    path.moveTo(left + r, top);
    path.cubicTo(left + width + 1, top, left + width, top + r, left + width, top + r + 2);
    path.lineTo(left + width, centromere - 6);
    path.quadTo(left + width - pinch, centromere, left + width, centromere + 6);
    path.lineTo(left + width, bottom - r - 2);
    path.cubicTo(left + width, bottom - r, left + width + 1, bottom, left + r, bottom);
    path.cubicTo(left - 1, bottom, left, bottom - r, left, bottom - r - 2);
    path.lineTo(left, centromere + 6);
    path.quadTo(left + pinch, centromere, left, centromere - 6);
    path.lineTo(left, top + r + 2);
    path.cubicTo(left, top + r, left - 1, top, left + r, top);
    path.closeSubpath();
    return path;
}

void paintChromosome9(QPainter &p, QChar allele)
{
    constexpr double top = 6, bottom = 166, centromere = 58; // short arm about a third
    constexpr double width = 12, leftChromatid = 7, rightChromatid = 20;
    const QColor body(0xc4, 0xcf, 0xe6), edge(0x2c, 0x36, 0x55), band(0x8c, 0x98, 0xb8);
    // The band of the gene, near the end of the long arm.
    constexpr double geneTop = 132, geneHeight = 11;

    for (const double left : {leftChromatid, rightChromatid}) {
        const QPainterPath rod = chromatid(left, width, top, centromere, bottom, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawPath(rod);
        p.save();
        p.setClipPath(rod);
        // A few darker bands, the same on both chromatids.
        for (const auto &[y, h] :
             {std::pair {18.0, 7.0}, {38.0, 6.0}, {74.0, 9.0}, {96.0, 6.0}, {112.0, 8.0}, {152.0, 5.0}})
            p.fillRect(QRectF(left - 1, y, width + 2, h), band);
        const QColor gene = allele == QLatin1Char('A') ? QColor(0xe0, 0x1a, 0x22)
                : allele == QLatin1Char('B')           ? QColor(0xf8, 0xd4, 0x10)
                                                       : QColor(Qt::white);
        p.fillRect(QRectF(left - 1, geneTop, width + 2, geneHeight), gene);
        p.setPen(QPen(edge, 0.9));
        p.drawLine(QPointF(left - 1, geneTop), QPointF(left + width + 1, geneTop));
        p.drawLine(QPointF(left - 1, geneTop + geneHeight), QPointF(left + width + 1, geneTop + geneHeight));
        p.restore();
        p.setPen(QPen(edge, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rod);
    }
    // The two chromatids are held together at the centromere.
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawEllipse(QPointF(rightChromatid - 0.5, centromere), 3.2, 3.6);

    // The allele's name beside its band.
    const double y = geneTop + geneHeight / 2;
    p.setPen(QPen(edge, 1));
    p.drawLine(QPointF(rightChromatid + width + 1, y), QPointF(43, y));
    QFont font = arial(12, Bold);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(44, y - 10, 17, 20), Qt::AlignLeft | Qt::AlignVCenter, QString(allele));
}

} // namespace

PictureDrawing chromosome9(QChar allele)
{
    return drawingKept(QStringLiteral("Exercice10/chromosome9") + allele, [allele](QPainter &p, const QRectF &box) {
        p.save();
        scaledTo(p, box, chromosomeSize);
        paintChromosome9(p, allele);
        p.restore();
    });
}

// ---- The karyotype.

PictureDrawing karyotypePair9()
{
    static const KaryotypeSpec manKaryotype {.makeUp = QStringLiteral("46,XY")};
    return drawingKept(QStringLiteral("Exercice10/karyotype"), [](QPainter &p, const QRectF &box) {
        // The lowest strip stays free for the caption laid over it, the right one for the arrow
        // (and the edge of the individuals' panels, which lie over it).
        const QRectF area(box.left(), box.top(), box.width() * 0.76, box.height() * 0.94);
        drawKaryotype(p, area, manKaryotype);
        const KaryotypeLayout layout = layoutKaryotype(manKaryotype, area);
        const QRectF nine = chromosomeGroupBounds(layout, 9).adjusted(-3, -3, 3, 3);
        const QColor red(0xe0, 0x10, 0x10);
        p.setPen(QPen(red, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(nine);
        const double y = nine.center().y();
        thickArrow(p, QPointF(area.right() + 2, y), QPointF(box.left() + box.width() * 0.89, y), 3, red, {});
    });
}

// ---- The micrograph, in the pixels of its 178 × 130 picture.

namespace {

// The print fills the picture but for its right edge, over which the individuals' panels
// lie, and its lowest strip, where its caption is written.
constexpr QSize micrographSize(178, 130);
constexpr QRect printArea(0, 0, 159, 118);

// Painted at `ratio` device pixels per pixel of the picture, so that it stays sharp on a
// screen of high density; the grain is that of the device's pixels.
QImage paintMicrograph(qreal ratio)
{
    QImage print(qCeil(printArea.width() * ratio), qCeil(printArea.height() * ratio), QImage::Format_RGB32);
    print.setDevicePixelRatio(ratio);
    print.fill(QColor(0x1c, 0x1c, 0x1c));
    QPainter p(&print);
    p.setRenderHint(QPainter::Antialiasing);
    Grain grain(0x9e10);

    // The cells, in depth order: the farther ones first, darker and partly hidden.
    struct Disc
    {
        QPointF at;
        double rx, ry, angle, depth;
    };
    std::vector<Disc> discs;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 7; ++column) {
            const double x = 6 + column * 25 + (row % 2) * 12 + (grain.next() - 0.5) * 10;
            const double y = 5 + row * 27 + (grain.next() - 0.5) * 10;
            const double r = 10 + grain.next() * 4;
            discs.push_back({{x, y}, r, r * (0.55 + grain.next() * 0.45), grain.next() * 180, grain.next()});
        }
    std::sort(discs.begin(), discs.end(), [](const Disc &a, const Disc &b) { return a.depth < b.depth; });
    for (const Disc &d : discs) {
        // The beam comes from the upper left whatever the turn of the cell.
        const double turn = qDegreesToRadians(d.angle);
        const QPointF light(-std::cos(turn) - std::sin(turn), std::sin(turn) - std::cos(turn)); // (-1, -1) turned back
        const QPointF toLight = light / std::hypot(light.x(), light.y());
        const int lit = 150 + int(d.depth * 80);
        auto grey = [](int v, int alpha = 255) {
            v = qBound(0, v, 255);
            return QColor(v, v, v, alpha);
        };
        p.save();
        p.translate(d.at);
        p.rotate(d.angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150)); // its shadow on the cells beneath
        p.drawEllipse(-toLight * 2.5, d.rx, d.ry);
        // The raised rim, lit on the side of the beam.
        QRadialGradient rim(toLight * d.rx * 0.45, d.rx * 1.5);
        rim.setColorAt(0, grey(lit + 20));
        rim.setColorAt(0.6, grey(lit - 30));
        rim.setColorAt(1, grey(lit - 95));
        p.setPen(QPen(grey(35), 0.8));
        p.setBrush(rim);
        p.drawEllipse(QPointF(0, 0), d.rx, d.ry);
        // The hollow middle: its wall is in shade on the side of the beam, lit on the other.
        QLinearGradient hollow(toLight * d.rx * 0.5, -toLight * d.rx * 0.5);
        hollow.setColorAt(0, grey(lit - 85));
        hollow.setColorAt(1, grey(lit - 5));
        p.setPen(Qt::NoPen);
        p.setBrush(hollow);
        p.drawEllipse(QPointF(0, 0), d.rx * 0.5, d.ry * 0.5);
        p.restore();
    }
    p.end();

    // The grain of the screen.
    for (int y = 0; y < print.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(print.scanLine(y));
        for (int x = 0; x < print.width(); ++x) {
            const int v = qBound(0, qGray(line[x]) + int(grain.grainValue() * 18), 255);
            line[x] = qRgb(v, v, v);
        }
    }

    QImage image(qCeil(micrographSize.width() * ratio), qCeil(micrographSize.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter q(&image);
    q.drawImage(printArea.topLeft(), print);
    q.setRenderHint(QPainter::Antialiasing);
    thickArrow(q, QPointF(104, 60), QPointF(155, 60), 7, QColor(0xff, 0xd8, 0x00), QColor(0x40, 0x30, 0x00));
    return image;
}

} // namespace

PictureDrawing redCellsMicrograph()
{
    return imagePaintedOnce(paintMicrograph);
}

QIcon downTriangle()
{
    QPixmap face(9, 5);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF {{0, 0}, {9, 0}, {4.5, 5}});
    p.end();
    return QIcon(face); // the style greys it on a disabled button
}

} // namespace Exercice10Pictures
