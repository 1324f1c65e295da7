#include "exercises/exercice3_pictures.h"

#include "controls/grain.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <vector>

namespace Exercice3Pictures {

namespace {

// Both pictures share one geometry, in the pixels of their 245 × 191 boxes, so that the
// leader lines of the window, drawn at fixed heights, end on the parts they name.

constexpr QSize pictureSize(245, 191);

// In the microscope view the lines arrive from the right and end at:
//   nucleus (192, 64)   chromosomes (168, 96)   cytoplasm (192, 128)   cell wall (208, 160)
const QPointF photoNucleusCentre(130, 82);
constexpr double photoNucleusRx = 68, photoNucleusRy = 56;

// In the drawing they arrive from the left and end at:
//   rim of the nucleus (88, 40)   threads (112, 72)   cytoplasm (48, 104)   outline (32, 136)
const QPointF drawnNucleusCentre(124, 80);
constexpr double drawnNucleusRx = 56.4, drawnNucleusRy = 52; // passes through (88, 40)

bool insideEllipse(QPointF p, QPointF centre, double rx, double ry, double scale)
{
    const double dx = (p.x() - centre.x()) / (rx * scale);
    const double dy = (p.y() - centre.y()) / (ry * scale);
    return dx * dx + dy * dy <= 1.0;
}

// Where the threads start: spread evenly over the nucleus, each a little off its place.
QList<QPointF> threadStarts(QRandomGenerator &rng, QPointF centre, double rx, double ry, int columns, int rows)
{
    QList<QPointF> starts;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QPointF p(centre.x() + rx * (-1 + (2 * column + 0.5 + rng.generateDouble()) / columns),
                            centre.y() + ry * (-1 + (2 * row + 0.5 + rng.generateDouble()) / rows));
            if (insideEllipse(p, centre, rx, ry, 0.78))
                starts << p;
        }
    return starts;
}

// A condensed chromosome: a wandering thread that stays inside the nucleus.
QPainterPath wanderingThread(QRandomGenerator &rng, QPointF p, QPointF centre, double rx, double ry, double keepIn,
                             double length)
{
    double angle = rng.generateDouble() * 2 * M_PI;
    QPainterPath path(p);
    const double step = 2.5;
    for (double done = 0; done < length; done += step) {
        angle += (rng.generateDouble() - 0.5) * 0.9;
        QPointF next = p + step * QPointF(std::cos(angle), std::sin(angle));
        for (int turn = 0; turn < 8 && !insideEllipse(next, centre, rx, ry, keepIn); ++turn) {
            angle += M_PI * 0.45;
            next = p + step * QPointF(std::cos(angle), std::sin(angle));
        }
        if (!insideEllipse(next, centre, rx, ry, keepIn))
            break;
        path.lineTo(next);
        p = next;
    }
    return path;
}

// Whether a point lies within a distance of a closed polygon's edge.
bool nearEdge(const QPolygonF &edge, QPointF p, double distance)
{
    for (qsizetype i = 0; i < edge.size(); ++i) {
        const QPointF a = edge[i], b = edge[(i + 1) % edge.size()];
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, ab) / length2, 1.0) : 0.0;
        const QPointF d = p - (a + t * ab);
        if (QPointF::dotProduct(d, d) <= distance * distance)
            return true;
    }
    return false;
}

// A closed smooth curve through the given points (Catmull-Rom, as cubic Béziers).
QPainterPath smoothClosed(const QList<QPointF> &pts)
{
    const qsizetype n = pts.size();
    QPainterPath path(pts[0]);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// The look of a print under the lens, in one go over the grey values: a soft focus (a few
// passes of a 3 × 3 box filter, each a row pass then a column pass), the grain of the print,
// and the slight darkening towards the corners of the field.
void printLook(QImage &image, int passes, quint32 seed, int amplitude, double vignette)
{
    const int w = image.width(), h = image.height();
    std::vector<float> grey(size_t(w) * h), rows(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            grey[size_t(y) * w + x] = float(qGray(line[x]));
    }
    // Each pixel becomes the mean of the 3 × 3 pixels round it that lie in the picture:
    // one weight for the pixels of the first and last rows, one for the others.
    std::vector<float> edgeWeight(w), innerWeight(w);
    for (int x = 0; x < w; ++x) {
        const int across = 1 + (x > 0 ? 1 : 0) + (x + 1 < w ? 1 : 0);
        edgeWeight[x] = 1.f / float(across * 2);
        innerWeight[x] = 1.f / float(across * 3);
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            const float *g = &grey[size_t(y) * w];
            float *r = &rows[size_t(y) * w];
            r[0] = g[0] + g[1];
            for (int x = 1; x + 1 < w; ++x)
                r[x] = g[x - 1] + g[x] + g[x + 1];
            r[w - 1] = g[w - 2] + g[w - 1];
        }
        for (int y = 0; y < h; ++y) {
            const float *here = &rows[size_t(y) * w];
            // In the first and last rows, one of these two is the row itself and the sum
            // of the pair is that of the two rows there are.
            const float *above = y > 0 ? here - w : here;
            const float *below = y + 1 < h ? here + w : here;
            const bool edge = y == 0 || y + 1 == h;
            const float *weight = edge ? edgeWeight.data() : innerWeight.data();
            float *g = &grey[size_t(y) * w];
            if (edge)
                for (int x = 0; x < w; ++x)
                    g[x] = (above[x] + below[x]) * weight[x];
            else
                for (int x = 0; x < w; ++x)
                    g[x] = (above[x] + here[x] + below[x]) * weight[x];
        }
    }
    Grain grain(seed);
    const double cx = w / 2.0, cy = h / 2.0;
    const double far = cx * cx + cy * cy;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float *g = &grey[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            const double noise = grain.grainValue() * amplitude;
            const double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / far;
            const int v = qBound(0, int((g[x] + noise) * (1.0 - vignette * d) + 0.5), 255);
            line[x] = qRgb(v, v, v);
        }
    }
}

QColor grey(int g)
{
    return QColor(g, g, g);
}

// Both drawings are painted at `ratio` device pixels per pixel of their boxes.
QImage pictureImage(qreal ratio)
{
    QImage image(qCeil(pictureSize.width() * ratio), qCeil(pictureSize.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage paintLightMicrograph(qreal ratio)
{
    QImage image = pictureImage(ratio);
    image.fill(grey(172));
    QRandomGenerator rng(0x0a11);
    // No antialiasing: the soft focus laid over the whole print afterwards smooths every edge.
    QPainter p(&image);

    // The cell in the middle of the field and the corners of its neighbours.
    const QList<QPointF> corners = {{16, 14},   {110, 11},  {214, 10}, {212, 96},
                                    {207, 180}, {100, 179}, {12, 176}, {13, 94}};
    QPainterPath cell(corners[0]);
    for (qsizetype i = 1; i < corners.size(); ++i)
        cell.lineTo(corners[i]);
    cell.closeSubpath();
    QRadialGradient cytoplasm(QPointF(118, 96), 130);
    cytoplasm.setColorAt(0, grey(186));
    cytoplasm.setColorAt(1, grey(166));
    p.fillPath(cell, cytoplasm);

    // Granules and small vacuoles of the cytoplasm, in this cell and its neighbours.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 520; ++i) {
        const QPointF at(rng.generateDouble() * 245, rng.generateDouble() * 191);
        const QColor shade = grey(130 + rng.bounded(80));
        const double r = 0.6 + rng.generateDouble() * 0.9;
        p.fillRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), shade); // a dot, rounded by the focus
    }
    for (const QPointF at :
         {QPointF(40, 40), QPointF(36, 150), QPointF(186, 150), QPointF(92, 158), QPointF(200, 28)}) {
        p.setPen(QPen(grey(128), 1));
        p.setBrush(grey(210));
        p.drawEllipse(at, 5 + rng.generateDouble() * 4, 4 + rng.generateDouble() * 3);
    }

    // Nuclei of the neighbouring cells, cut by the edges of the field.
    p.setPen(Qt::NoPen);
    p.setBrush(grey(112));
    p.drawEllipse(QPointF(248, 48), 22, 27);
    p.drawEllipse(QPointF(54, 202), 30, 15);
    p.drawEllipse(QPointF(168, -6), 28, 12);

    // The walls: a dark line with a paler core, the whole network of the tissue.
    const QList<QLineF> walls = {{16, 14, 4, 0},     {214, 10, 222, 0},    {110, 11, 108, 0},   {214, 10, 245, 14},
                                 {212, 96, 245, 92}, {207, 180, 245, 186}, {16, 14, 0, 16},     {13, 94, 0, 97},
                                 {12, 176, 0, 178},  {12, 176, 8, 191},    {100, 179, 98, 191}, {207, 180, 210, 191}};
    QPainterPath network = cell;
    for (const QLineF &wall : walls) {
        network.moveTo(wall.p1());
        network.lineTo(wall.p2());
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(204), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(network);
    p.setPen(QPen(grey(98), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(network);
    p.setPen(QPen(grey(150), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(network);

    // The nucleus: a pale halo, a dark body and its envelope.
    const QPointF c = photoNucleusCentre;
    const double rx = photoNucleusRx, ry = photoNucleusRy;
    p.setPen(Qt::NoPen);
    p.setBrush(grey(200));
    p.drawEllipse(c, rx + 3, ry + 3);
    QRadialGradient body(c, rx);
    body.setColorAt(0, grey(140));
    body.setColorAt(1, grey(112));
    p.setBrush(body);
    p.drawEllipse(c, rx, ry);
    p.setBrush(grey(150)); // nucleolus
    p.drawEllipse(QPointF(112, 70), 9, 8);

    // The condensed chromosomes, crowding the nucleus: they keep well inside its envelope.
    // Under the soft focus the joins of their many short steps need no rounding.
    p.setBrush(Qt::NoBrush);
    for (const QPointF start : threadStarts(rng, c, rx, ry, 10, 8)) {
        p.setPen(QPen(grey(30 + rng.bounded(44)), 2.4 + rng.generateDouble() * 1.8, Qt::SolidLine, Qt::RoundCap,
                      Qt::BevelJoin));
        p.drawPath(wanderingThread(rng, start, c, rx, ry, 0.88, 30 + rng.generateDouble() * 30));
    }
    QPainterPath pointed(QPointF(146, 80)); // the thread the chromosome line ends on
    pointed.cubicTo(QPointF(160, 84), QPointF(170, 90), QPointF(168, 100));
    pointed.cubicTo(QPointF(166, 108), QPointF(174, 114), QPointF(180, 112));
    p.setPen(QPen(grey(38), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pointed);
    p.setPen(QPen(grey(72), 2.2));
    p.drawEllipse(c, rx, ry);
    p.end();

    // The same soft focus at any ratio: the spread of the blur grows with the square root
    // of its passes.
    printLook(image, qRound(3 * ratio * ratio), 0x0a12, 26, 0.16);
    return image;
}

QImage paintCellDrawing(qreal ratio)
{
    QImage image = pictureImage(ratio);
    image.fill(Qt::white);
    QRandomGenerator rng(0x0a13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The outline of the cell: the membrane, irregular, through (32, 136).
    const QPainterPath outline = smoothClosed({{24, 28},
                                               {78, 14},
                                               {140, 19},
                                               {196, 10},
                                               {230, 34},
                                               {235, 96},
                                               {228, 150},
                                               {196, 180},
                                               {128, 175},
                                               {64, 182},
                                               {28, 166},
                                               {32, 136},
                                               {17, 96}});
    const QPointF c = drawnNucleusCentre;
    const double rx = drawnNucleusRx, ry = drawnNucleusRy;

    // A light stipple for the cytoplasm, clear of the outline and the nucleus.
    // One dot, drawn once and then laid down whole at each place.
    QImage dot(qCeil(4 * ratio), qCeil(4 * ratio), QImage::Format_ARGB32_Premultiplied);
    dot.setDevicePixelRatio(ratio);
    dot.fill(Qt::transparent);
    {
        QPainter d(&dot);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(Qt::NoPen);
        d.setBrush(grey(120));
        d.drawEllipse(QPointF(2, 2), 0.8, 0.8);
    }
    const QPolygonF edge = outline.toFillPolygon();
    for (int placed = 0; placed < 150;) {
        const QPointF at(rng.generateDouble() * 245, rng.generateDouble() * 191);
        if (!edge.containsPoint(at, Qt::OddEvenFill) || insideEllipse(at, c, rx + 4, ry + 4, 1.0)
            || nearEdge(edge, at, 4))
            continue;
        p.drawImage(QPoint(int(std::lround(at.x())) - 2, int(std::lround(at.y())) - 2), dot);
        ++placed;
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx, ry);

    // The chromosomes: thick tangled threads, kept off the rim of the nucleus.
    // Their steps turn by small angles: plain joins look as round as rounded ones, for less work.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(34), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    for (const QPointF start : threadStarts(rng, c, rx, ry, 7, 6))
        p.drawPath(wanderingThread(rng, start, c, rx, ry, 0.8, 34 + rng.generateDouble() * 24));
    QPainterPath pointed(QPointF(92, 84)); // the thread the chromosome line ends on
    pointed.cubicTo(QPointF(98, 70), QPointF(108, 70), QPointF(112, 72));
    pointed.cubicTo(QPointF(120, 76), QPointF(128, 68), QPointF(136, 60));
    p.setPen(QPen(grey(34), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pointed);
    return image;
}

} // namespace

PictureDrawing lightMicrograph()
{
    return imagePaintedOnce(paintLightMicrograph);
}

PictureDrawing cellDrawing()
{
    return imagePaintedOnce(paintCellDrawing);
}

} // namespace Exercice3Pictures
